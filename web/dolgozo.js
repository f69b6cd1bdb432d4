// The worker: runs the WebAssembly library on the bytes it is sent and posts
// back the results as bytes.
const modulKesz = FelbontasModul();

// The message: {bajtok, cel}, the input's bytes and, for the implication
// task, the goal's bytes (else null).
onmessage = async (e) => {
  const m = await modulKesz;
  const {bajtok, cel} = e.data;
  const p = m._malloc(bajtok.length + 1);
  m.HEAPU8.set(bajtok, p);
  const c = m._malloc((cel ? cel.length : 0) + 1);
  if (cel) m.HEAPU8.set(cel, c);
  const allapot = m._fb_futtat(p, bajtok.length, c, cel ? cel.length : -1);
  m._free(p);
  m._free(c);
  const darab = (i) => {
    const eleje = m._fb_eredmeny(i);
    return m.HEAPU8.slice(eleje, eleje + m._fb_hossz(i));
  };
  const valasz = {allapot, json: darab(0), szoveg: darab(1), kimenet: darab(2),
                  hiba: darab(3), szoveg_hu: darab(4)};
  postMessage(valasz, Object.values(valasz).filter((v) => v.buffer)
                          .map((v) => v.buffer));
};
