'use strict';
// The page's words: the Hungarian of po/hu.po or the English of the
// messages.
const Szoveg = (() => {
  let nyelv = 'en';

  const t = (s) => (nyelv === 'hu' && ADATOK.hu[s]) || s;
  // Marks a text for translation where it is defined; t translates it.
  const N_ = (s) => s;

  const kitolt = (minta, ...ertekek) =>
    minta.replace(/\{([1-9])\}/g,
                  (m, k) => (k <= ertekek.length ? String(ertekek[k - 1]) : m));

  // A message of the library, which speaks English, in the page's language:
  // the English template it fills is found among the translated ones, and
  // its values go into the translation.
  function uzenet(angol) {
    if (nyelv !== 'hu') return angol;
    for (const [minta, forditas] of Object.entries(ADATOK.hu)) {
      if (!minta.includes('{1}')) continue;
      const reszek = minta.split(/\{([1-9])\}/);
      let minta_re = '^';
      const sorrend = [];
      reszek.forEach((r, i) => {
        if (i % 2) {
          sorrend.push(Number(r));
          minta_re += '([\\s\\S]*?)';
        } else {
          minta_re += r.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
        }
      });
      const m = new RegExp(minta_re + '$').exec(angol);
      if (!m) continue;
      const ertekek = [];
      sorrend.forEach((k, i) => { ertekek[k - 1] = uzenet(m[i + 1]); });
      return kitolt(forditas, ...ertekek);
    }
    return angol;
  }

  return {t, N_, kitolt, uzenet, nyelv: () => nyelv,
          allit: (uj) => { nyelv = uj; }};
})();
