'use strict';
// The page's words: the Hungarian of po/hu.po or the English of the
// messages.
const Szoveg = (() => {
  let nyelv = 'en';

  const t = (s) => (nyelv === 'hu' && ADATOK.hu[s]) || s;
  // Marks a text for translation where it is defined; t translates it.
  const N_ = (s) => s;

  // The Hungarian article before a word, as it is read aloud (the
  // library's Nevelo): az before a vowel, before a number read from a
  // vowel (1, 5, 50, 1000), and before F, L, M, N, R, S, X, Y read as
  // letters; a otherwise.
  function nevelo(szo) {
    const s = String(szo).replace(/^['"(]+/, '');
    const szam = /^\d+/.exec(s);
    if (szam) {
      return s[0] === '5' || (s[0] === '1' && szam[0].length % 3 === 1) ? 'az' : 'a';
    }
    if (/^[aeiouáéíóöőúüű]/i.test(s)) return 'az';
    return /^[FLMNRSXY](?![a-z])/.test(s) ? 'az' : 'a';
  }

  // {N} is value N; {aN} and {AN} the article before it, as a translation
  // asks for it.
  const kitolt = (minta, ...ertekek) =>
    minta.replace(/\{([aA]?)([1-9])\}/g, (m, a, k) => {
      if (k > ertekek.length) return m;
      const ertek = String(ertekek[k - 1]);
      if (!a) return ertek;
      const n = nevelo(ertek);
      return a === 'A' ? 'A' + n.slice(1) : n;
    });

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

  return {t, N_, kitolt, nevelo, uzenet, nyelv: () => nyelv,
          allit: (uj) => { nyelv = uj; }};
})();
