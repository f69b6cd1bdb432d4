// The worker: runs the WebAssembly library on the bytes it is sent and posts
// back the results as bytes: first what the page shows, then the downloads,
// one by one.

// A run that cannot get the memory it needs aborts the module; the page
// hears it as a result with status -1 and the memory reached, before the
// worker's error.
const modulKesz = FelbontasModul({
  onAbort: () => postMessage({tipus: 'eredmeny', allapot: -1,
                              memoria: modul ? modul.HEAPU8.length : 0}),
});
let modul = null;

// A failure of the run, which is async, reaches the page as the worker's
// error event, as a synchronous one would.
onunhandledrejection = (e) => {
  throw e.reason;
};

// The message: {bajtok, cel, mod, magyar, tankonyvi}, the input's bytes,
// for the implication and closure tasks the goal's or the attributes'
// bytes, for normalizing the form's name (else null), the task as
// fb_futtat takes it, whether the reports are wanted in Hungarian, and
// whether in the sheet's notation (AB→C).
onmessage = async (e) => {
  const m = modul = await modulKesz;
  const {bajtok, cel, mod, magyar, tankonyvi} = e.data;
  // Addresses come back from the module as signed 32-bit numbers: past 2 GB
  // of memory they read negative unless made unsigned.
  const p = m._fb_bemenet(bajtok.length) >>> 0;
  m.HEAPU8.set(bajtok, p);  // after the call: it may grow the memory
  const c = m._malloc((cel ? cel.length : 0) + 1) >>> 0;
  if (cel) m.HEAPU8.set(cel, c);
  const allapot = m._fb_futtat(c, cel ? cel.length : -1, mod, magyar ? 1 : 0,
                               tankonyvi ? 1 : 0);
  m._free(c);
  const darab = (i) => {
    const eleje = m._fb_eredmeny(i) >>> 0;
    return m.HEAPU8.slice(eleje, eleje + (m._fb_hossz(i) >>> 0));
  };
  const kuld = (valasz) => postMessage(
      valasz, Object.values(valasz).filter((v) => v.buffer).map((v) => v.buffer));
  kuld({tipus: 'eredmeny', allapot, oldal: darab(0), hiba: darab(1),
        memoria: m.HEAPU8.length});
  if (allapot !== 0) return;
  // One download at a time: 0 JSON, 1 text report, 2 output file, 3 LaTeX.
  for (let mit = 0; mit < 4; ++mit) {
    m._fb_letoltes(mit, magyar ? 1 : 0, tankonyvi ? 1 : 0);
    kuld({tipus: 'letoltes', mit, adat: darab(2), utolso: mit === 3,
          memoria: m.HEAPU8.length});
  }
};
