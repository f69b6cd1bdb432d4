// The worker: runs the WebAssembly library on the bytes it is sent and posts
// back the results as bytes.
const modulKesz = FelbontasModul();

// The message: {bajtok, cel, magyar}, the input's bytes, for the
// implication task the goal's bytes (else null), and whether the reports
// are wanted in Hungarian.
onmessage = async (e) => {
  const m = await modulKesz;
  const {bajtok, cel, magyar} = e.data;
  const p = m._malloc(bajtok.length + 1);
  m.HEAPU8.set(bajtok, p);
  const c = m._malloc((cel ? cel.length : 0) + 1);
  if (cel) m.HEAPU8.set(cel, c);
  const allapot = m._fb_futtat(p, bajtok.length, c, cel ? cel.length : -1,
                               magyar ? 1 : 0);
  m._free(p);
  m._free(c);
  const darab = (i) => {
    const eleje = m._fb_eredmeny(i);
    return m.HEAPU8.slice(eleje, eleje + m._fb_hossz(i));
  };
  const valasz = {allapot, json: darab(0), szoveg: darab(1), kimenet: darab(2),
                  hiba: darab(3), latex: darab(4), oldal: darab(5),
                  memoria: m.HEAPU8.length};
  postMessage(valasz, Object.values(valasz).filter((v) => v.buffer)
                          .map((v) => v.buffer));
};
