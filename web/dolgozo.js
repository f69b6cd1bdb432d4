// The worker: runs the WebAssembly library on the bytes it is sent and posts
// back the results as bytes: first what the page shows, then the downloads,
// one by one.
const modulKesz = FelbontasModul();

// A failure of the run, which is async, reaches the page as the worker's
// error event, as a synchronous one would.
onunhandledrejection = (e) => {
  throw e.reason;
};

// The message: {bajtok, cel, lezaras, magyar}, the input's bytes, for the
// implication and closure tasks the goal's or the attributes' bytes (else
// null), whether it is the closure task, and whether the reports are
// wanted in Hungarian.
onmessage = async (e) => {
  const m = await modulKesz;
  const {bajtok, cel, lezaras, magyar} = e.data;
  const p = m._fb_bemenet(bajtok.length);
  m.HEAPU8.set(bajtok, p);  // after the call: it may grow the memory
  const c = m._malloc((cel ? cel.length : 0) + 1);
  if (cel) m.HEAPU8.set(cel, c);
  const allapot = m._fb_futtat(c, cel ? cel.length : -1, lezaras ? 1 : 0);
  m._free(c);
  const darab = (i) => {
    const eleje = m._fb_eredmeny(i);
    return m.HEAPU8.slice(eleje, eleje + m._fb_hossz(i));
  };
  const kuld = (valasz) => postMessage(
      valasz, Object.values(valasz).filter((v) => v.buffer).map((v) => v.buffer));
  kuld({tipus: 'eredmeny', allapot, oldal: darab(0), hiba: darab(1),
        memoria: m.HEAPU8.length});
  if (allapot !== 0) return;
  // One download at a time: 0 JSON, 1 text report, 2 output file, 3 LaTeX.
  for (let mit = 0; mit < 4; ++mit) {
    m._fb_letoltes(mit, magyar ? 1 : 0);
    kuld({tipus: 'letoltes', mit, adat: darab(2), utolso: mit === 3,
          memoria: m.HEAPU8.length});
  }
};
