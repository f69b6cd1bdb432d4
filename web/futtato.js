'use strict';
// Running the library in the worker: one run at a time, a run still going
// dropped for a new one, and a worker that grew large replaced after its
// run. What the worker sends goes to `kapott`; a worker that fails, to
// `elbukott`, with its message.
const Futtato = (() => {
  // A worker whose memory grew past this is replaced after its run.
  const NAGY_MEMORIA = 64 << 20;
  let dolgozo = null;
  let fut = false;
  let kapott = () => {};
  let elbukott = () => {};

  // The first one was started before the page's script was read.
  function uj() {
    const w = elsoDolgozo || new Worker(DOLGOZO_URL);
    elsoDolgozo = null;
    // First what the page shows, then, for a result, the downloads; the
    // run goes on until they are here.
    w.onmessage = (e) => {
      if (w !== dolgozo) return;
      const v = e.data;
      const vege = v.utolso || (v.tipus === 'eredmeny' && v.allapot !== 0);
      if (vege) {
        fut = false;
        if (v.memoria > NAGY_MEMORIA) {
          w.terminate();  // gives its memory back
          dolgozo = null;
        }
      }
      kapott(v);
    };
    w.onerror = (e) => {
      e.preventDefault();
      if (w !== dolgozo) return;
      fut = false;
      w.terminate();
      dolgozo = null;
      elbukott(e.message);
    };
    return w;
  }

  // A run still going is dropped: its worker is ended, and a fresh one
  // takes the next input.
  function leallit() {
    if (!fut) return;
    dolgozo.terminate();
    dolgozo = null;
    fut = false;
  }

  // {bajtok, cel, mod, magyar, tankonyvi}, as the worker takes them.
  function indit(uzenet) {
    leallit();
    if (!dolgozo) dolgozo = uj();
    fut = true;
    dolgozo.postMessage(uzenet);
  }

  function figyel(k, e) {
    kapott = k;
    elbukott = e;
  }

  return {indit, leallit, figyel};
})();
