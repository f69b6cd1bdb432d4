'use strict';
// The page: sends the input's bytes to the worker, and shows what comes
// back: the verdict and its reason, the tableau step by step, the
// counterexample and dependency preservation. It computes nothing of its
// own: everything shown is in the JSON document of felbontas-magyaraz.
(() => {
  const $ = (id) => document.getElementById(id);
  const {t, kitolt, uzenet, szovegge, bajtokra} = Szoveg;
  const {elem, nevek, lepesMondat, allapot, racsTabla} = Racs;
  const KESLELTETES_MS = 300;

  // State: the bytes to check, the last result, the step shown.
  let bajtok = new Uint8Array(0);
  let eredmeny = null;  // {doc, szoveg, kimenet} or {hiba}
  let lepes = 0;
  let futasok = 0;
  let dolgozo = null;
  let fut = false;
  let idozito = null;
  let dolgozoUrl = null;
  const letoltesUrl = {};
  let feladat = 'lossless';  // or 'implies': does the goal follow?

  // ---- Running -----------------------------------------------------------

  function ujDolgozo() {
    if (!dolgozoUrl) {
      const forras = $('dolgozo-forras').textContent;
      dolgozoUrl = URL.createObjectURL(
          new Blob([forras], {type: 'text/javascript'}));
    }
    const w = new Worker(dolgozoUrl);
    w.onmessage = (e) => {
      if (w !== dolgozo) return;
      fut = false;
      megkapta(e.data);
    };
    return w;
  }

  // A run still going is dropped: its worker is ended and a fresh one
  // takes the new input.
  function ellenoriz() {
    clearTimeout(idozito);
    idozito = null;
    if (fut) {
      dolgozo.terminate();
      dolgozo = null;
    }
    if (!dolgozo) dolgozo = ujDolgozo();
    fut = true;
    $('result').dataset.state = 'busy';
    const cel = feladat === 'implies' ? celBajtok($('goal').value) : null;
    dolgozo.postMessage({bajtok, cel});
  }

  // The goal as bytes read the way the input is: ISO 8859-2 for an input
  // that is not UTF-8, so that its names are the input's bytes.
  function celBajtok(szoveg) {
    if (szovegge(bajtok) === new TextDecoder('utf-8').decode(bajtok)) {
      return new TextEncoder().encode(szoveg);
    }
    const latin2 = new TextDecoder('iso-8859-2');
    const kod = new Map();
    for (let b = 0; b < 256; ++b) kod.set(latin2.decode(new Uint8Array([b])), b);
    return new Uint8Array(Array.from(szoveg, (c) => (kod.has(c) ? kod.get(c)
                                                                : 0x3f)));
  }

  function feladatra(uj) {
    feladat = uj;
    $('task-lossless').setAttribute('aria-pressed', String(uj === 'lossless'));
    $('task-implies').setAttribute('aria-pressed', String(uj === 'implies'));
    $('cel-sor').hidden = uj !== 'implies';
    ellenoriz();
  }

  function kesobb() {
    clearTimeout(idozito);
    idozito = setTimeout(ellenoriz, KESLELTETES_MS);
  }

  function megkapta(v) {
    ++futasok;
    if (v.allapot === 0) {
      eredmeny = {
        doc: JSON.parse(new TextDecoder().decode(v.json)),
        szoveg: v.szoveg,
        szoveg_hu: v.szoveg_hu,
        kimenet: v.kimenet,
      };
      const doc = eredmeny.doc;
      lepes = doc.steps ? doc.steps.length : 0;
    } else {
      eredmeny = {hiba: szovegge(v.hiba)};
    }
    mutat();
    $('result').dataset.run = String(futasok);
    $('result').dataset.state = eredmeny.hiba === undefined ? 'done' : 'error';
  }

  // ---- Showing -----------------------------------------------------------

  function sorszamok(hibasSor) {
    const n = $('input').value.split('\n').length;
    const g = $('input-lines');
    g.textContent = '';
    for (let i = 1; i <= n; ++i) {
      const s = elem('div', i === hibasSor ? 'hibas-sor' : '', String(i));
      g.appendChild(s);
    }
    g.scrollTop = $('input').scrollTop;
  }

  // A message of the library, line by line, in the page's language.
  function forditott(szoveg) {
    return szoveg.split('\n').map((s) => {
      const u = uzenet(s);
      return u === s ? t(s) : u;
    }).join('\n');
  }

  // The input's slips beside it.
  function tippek(doc) {
    const hely = $('warnings');
    hely.textContent = '';
    for (const w of (doc && doc.warnings) || []) {
      const szoveg = forditott(w.text);
      hely.appendChild(elem('li', '', w.line
          ? kitolt(t('line {1}: {2}'), w.line, szoveg) : szoveg));
    }
  }

  function torol() {
    for (const id of ['verdict', 'reason', 'step-text', 'step-count',
                      'counterexample', 'preservation']) {
      $(id).textContent = '';
    }
    $('verdict').className = 'verdikt';
    $('tableau').textContent = '';
    for (const id of ['download-output', 'download-report', 'download-json']) {
      $(id).removeAttribute('href');
      $(id).setAttribute('aria-disabled', 'true');
    }
  }

  function mutat() {
    torol();
    const hiba = $('error');
    if (!eredmeny) return;
    if (eredmeny.hiba !== undefined) {
      hiba.textContent = forditott(eredmeny.hiba);
      tippek(null);
      hiba.hidden = false;
      const m = /^(\d+):/.exec(eredmeny.hiba);
      $('input').setAttribute('aria-invalid', 'true');
      sorszamok(m ? Number(m[1]) : 0);
      lepteto(0);
      return;
    }
    hiba.hidden = true;
    hiba.textContent = '';
    $('input').removeAttribute('aria-invalid');
    sorszamok(0);
    const doc = eredmeny.doc;
    tippek(doc);
    itelet(doc);
    lepteto(doc.steps ? doc.steps.length : 0);
    tabla();
    ellenpelda(doc);
    megorzes(doc);
    letoltesek();
  }

  // The answer to "does it follow?": the verdict word, its reason.
  function valasz(doc) {
    const v = $('verdict');
    v.className = 'verdikt ' + (doc.follows ? 'jo' : 'rossz');
    v.appendChild(elem('span', '', doc.follows ? 'következik'
                                               : 'nem következik'));
    v.appendChild(document.createTextNode(' '));
    v.appendChild(elem('span', 'jelentes', doc.follows ? '(follows)'
                                                       : '(does not follow)'));
    const attr = doc.attributes;
    const g = doc.goal;
    let indok = '';
    if (doc.trivial === 'right_within_left') {
      indok = t('The goal is trivial: its right side lies within its left side.');
    } else if (doc.trivial === 'covers_all') {
      indok = t('The goal is trivial: its two sides hold every attribute.');
    } else if (doc.follows && doc.agree_sources) {
      const jobb = attr.filter((nev) => g.right.includes(nev));
      indok = kitolt(t('Rows 1 and 2 agree on {1}'), nevek(jobb)) + jobb.map(
          (nev, j) => (j ? '; ' : ': ') + (doc.agree_sources[j] === 0
              ? kitolt(t('{1} from the start'), nev)
              : kitolt(t('{1} from step {2}'), nev, doc.agree_sources[j])))
          .join('') + '.';
    } else if (doc.follows && doc.all_a_sources) {
      indok = tisztaSor(doc, t('Row {1} holds only a-symbols: {2} from the start'));
    } else if (doc.follows) {
      indok = t('The chase reached the goal.');
    } else {
      const bal = attr.filter((nev) => g.left.includes(nev));
      const ket = attr.filter((nev) => g.left.includes(nev) ||
                                       g.right.includes(nev));
      indok = g.kind === 'mvd'
          ? kitolt(t('Counterexample: read as a relation r, the final tableau ' +
                     'satisfies every dependency, yet not {1}: rows 1 and 2 ' +
                     'agree on {2}, but r lacks the row that takes {3} from ' +
                     'row 1 and the rest from row 2 (both checked).'),
                   g.text, nevek(bal), nevek(ket))
          : kitolt(t('Counterexample: read as a relation r, the final tableau ' +
                     'satisfies every dependency, yet not {1}: rows 1 and 2 ' +
                     'agree on {2} but not on {3} (both checked).'),
                   g.text, nevek(bal),
                   nevek(attr.filter((nev) => g.right.includes(nev))));
    }
    $('reason').textContent = indok;
  }

  // Where the all-a row's symbols came from: from the start (`eleve`) or
  // from the step that added it, and from later steps.
  function tisztaSor(doc, eleve) {
    const attr = doc.attributes;
    const hozzaado = doc.all_a_added;
    const sajat = attr.filter((_, p) => doc.all_a_sources[p] === hozzaado);
    const sajatNevek = sajat.length ? nevek(sajat) : t('none');
    let indok = hozzaado === 0
        ? kitolt(eleve, doc.all_a_row, sajatNevek)
        : kitolt(t('Row {1} holds only a-symbols: {2} from step {3}, ' +
                   'which added it'), doc.all_a_row, sajatNevek, hozzaado);
    attr.forEach((nev, p) => {
      const k = doc.all_a_sources[p];
      if (k !== hozzaado) indok += kitolt(t('; {1} from step {2}'), nev, k);
    });
    return indok + '.';
  }

  function itelet(doc) {
    if (doc.goal) {
      valasz(doc);
      return;
    }
    const v = $('verdict');
    v.className = 'verdikt ' + (doc.lossless ? 'jo' : 'rossz');
    v.appendChild(elem('span', '', doc.verdict));
    v.appendChild(document.createTextNode(' '));
    v.appendChild(elem('span', 'jelentes',
                       doc.lossless ? '(lossless)' : '(not lossless)'));
    const attr = doc.attributes;
    let indok;
    if (doc.lossless && doc.all_a_sources) {
      indok = tisztaSor(doc,
                        t('Row {1} holds only a-symbols: {2} from its component'));
    } else if (doc.lossless) {
      indok = kitolt(t('Row {1} holds only a-symbols.'), doc.all_a_row);
    } else {
      indok = t('The final tableau satisfies every dependency, and no row ' +
                'holds only a-symbols: read as a relation, it is a ' +
                'counterexample.');
    }
    $('reason').textContent = indok;
  }

  function lepteto(n) {
    const csuszka = $('step');
    csuszka.max = String(n);
    csuszka.value = String(lepes);
    const nincs = !eredmeny || !eredmeny.doc || !eredmeny.doc.steps;
    for (const id of ['step-first', 'step-prev', 'step-next', 'step-last',
                      'step']) {
      $(id).disabled = nincs || n === 0;
    }
  }

  function tabla() {
    const doc = eredmeny && eredmeny.doc;
    const hely = $('tableau');
    hely.textContent = '';
    if (!doc) return;
    const n = doc.step_count;
    $('step-count').textContent =
        doc.steps ? lepes + ' / ' + n : kitolt(t('{1} in all'), n);
    if (!doc.initial) {
      $('step-text').textContent =
          kitolt(t('The tableau has {1} rows and {2} columns, too many to draw.'),
                 doc.rows, doc.columns);
      return;
    }
    const {racs, valtozott, uj} = allapot(doc, lepes);
    const l = lepes > 0 ? doc.steps[lepes - 1] : null;
    const cimkek = doc.components &&
                   doc.components.map((k, r) => (r + 1) + '  ' + nevek(k));
    const cap = elem('caption', 'rejtett',
                     lepes === 0 ? t('Initial tableau:')
                                 : kitolt(t('Tableau after step {1}'), lepes));
    hely.appendChild(cap);
    hely.appendChild(
        racsTabla(doc, racs, valtozott, l ? l.rows : [], cimkek, uj));
    $('step-text').textContent =
        l ? lepesMondat(doc, l)
          : (doc.steps.length ? t('Initial tableau:') : t('No chase step applies.'));
  }

  function ellenpelda(doc) {
    const hely = $('counterexample');
    if (doc.goal) {
      if (!doc.follows && doc.final) {
        const r = elem('table');
        r.appendChild(elem('caption', '', 'r'));
        r.appendChild(racsTabla(doc, doc.final, new Set(), [], null, 0));
        hely.appendChild(r);
      }
      return;
    }
    if (doc.lossless) return;
    const minden = doc.attributes.slice(0, 30).map((_, p) => 'a__' + (p + 1));
    if (doc.attributes.length > 30) minden.push('...');
    hely.appendChild(elem('p', '', kitolt(
        t('Counterexample: read as a relation r, the final tableau satisfies ' +
          'every dependency, yet the natural join of r\'s projections onto ' +
          'the components contains the all-a tuple ({1}), which r does not ' +
          'contain. Each row holds a-symbols on its own component\'s ' +
          'attributes, so every projection holds the all-a part, and no row ' +
          'of r is all a-symbols (both checked).'),
        minden.join(', '))));
    if (!doc.counterexample_checked) return;
    if (doc.final) {
      const r = elem('table');
      const cap = elem('caption', '', 'r');
      r.appendChild(cap);
      r.appendChild(racsTabla(doc, doc.final, new Set(), [], null, 0));
      hely.appendChild(r);
    }
  }

  function megorzes(doc) {
    const hely = $('preservation');
    if (doc.goal) return;
    const m = doc.preservation;
    const mvd = doc.dependencies.some((d) => d.kind === 'mvd');
    if (m.preserved === null) {
      hely.appendChild(elem('p', '',
          t('Dependency preservation: not tested: the input is too large.')));
    } else if (m.preserved) {
      hely.appendChild(elem('p', '', mvd
          ? t('Dependency preservation: every functional dependency is ' +
              'preserved.')
          : t('Dependency preservation: every dependency is preserved.')));
    } else {
      hely.appendChild(elem('p', '', t('Dependency preservation: not preserved:')));
      const ul = elem('ul');
      for (const d of m.lost) ul.appendChild(elem('li', '', d));
      hely.appendChild(ul);
    }
    if (mvd) {
      hely.appendChild(elem('p', '',
          t('Multivalued dependencies are not part of this test.')));
    }
  }

  function letoltesek() {
    const darabok = {
      'download-output': [eredmeny.kimenet, 'application/octet-stream'],
      'download-report': [
        Szoveg.nyelv() === 'hu' && eredmeny.szoveg_hu.length ? eredmeny.szoveg_hu
                                                    : eredmeny.szoveg,
        'text/plain;charset=utf-8'],
      'download-json': [new TextEncoder().encode(JSON.stringify(eredmeny.doc)),
                        'application/json'],
    };
    for (const [id, [adat, tipus]] of Object.entries(darabok)) {
      if (!adat.length) continue;  // no output file for an implication
      if (letoltesUrl[id]) URL.revokeObjectURL(letoltesUrl[id]);
      letoltesUrl[id] = URL.createObjectURL(new Blob([adat], {type: tipus}));
      $(id).href = letoltesUrl[id];
      $(id).removeAttribute('aria-disabled');
    }
  }

  function lep(k) {
    const doc = eredmeny && eredmeny.doc;
    if (!doc || !doc.steps) return;
    lepes = Math.max(0, Math.min(doc.steps.length, k));
    $('step').value = String(lepes);
    tabla();
  }

  // ---- Language ----------------------------------------------------------

  function nyelvre(uj) {
    Szoveg.allit(uj);
    try {
      localStorage.setItem('felbontas.nyelv', uj);
    } catch (e) { /* a page without storage keeps the choice for now */ }
    document.documentElement.lang = uj;
    $('lang-hu').setAttribute('aria-pressed', String(uj === 'hu'));
    $('lang-en').setAttribute('aria-pressed', String(uj === 'en'));
    for (const e of document.querySelectorAll('[data-i18n]')) {
      e.textContent = t(e.dataset.i18n);
    }
    for (const e of document.querySelectorAll('[data-i18n-title]')) {
      e.title = t(e.dataset.i18nTitle);
      e.setAttribute('aria-label', e.title);
    }
    $('peldak').setAttribute('aria-label', t('Examples'));
    $('warnings').setAttribute('aria-label', t('Hints'));
    mutat();
  }

  function kezdoNyelv() {
    try {
      const tarolt = localStorage.getItem('felbontas.nyelv');
      if (tarolt === 'hu' || tarolt === 'en') return tarolt;
    } catch (e) { /* no storage */ }
    return (navigator.language || '').toLowerCase().startsWith('hu') ? 'hu'
                                                                     : 'en';
  }

  // ---- Input -------------------------------------------------------------

  function betolt(uj) {
    bajtok = uj;
    $('input').value = szovegge(uj);
    sorszamok(0);
    ellenoriz();
  }

  async function fajlbol(fajl) {
    if (fajl) betolt(new Uint8Array(await fajl.arrayBuffer()));
  }

  function indul() {
    for (const nev of Object.keys(ADATOK.peldak)) {
      const b = elem('button', '', nev.replace(/\.txt$/, ''));
      b.type = 'button';
      b.addEventListener('click', () => betolt(bajtokra(ADATOK.peldak[nev])));
      $('peldak').appendChild(b);
    }
    const input = $('input');
    input.addEventListener('input', () => {
      bajtok = new TextEncoder().encode(input.value);
      sorszamok(0);
      kesobb();
    });
    input.addEventListener('scroll', () => {
      $('input-lines').scrollTop = input.scrollTop;
    });
    $('check').addEventListener('click', () => {
      bajtok = new TextEncoder().encode(input.value);
      ellenoriz();
    });
    $('file').addEventListener('change', (e) => fajlbol(e.target.files[0]));
    const szerk = $('szerkeszto');
    for (const esemeny of ['dragenter', 'dragover']) {
      document.addEventListener(esemeny, (e) => {
        e.preventDefault();
        szerk.classList.add('huzas');
      });
    }
    document.addEventListener('dragleave', () => szerk.classList.remove('huzas'));
    document.addEventListener('drop', (e) => {
      e.preventDefault();
      szerk.classList.remove('huzas');
      fajlbol(e.dataTransfer.files[0]);
    });
    $('step-first').addEventListener('click', () => lep(0));
    $('step-prev').addEventListener('click', () => lep(lepes - 1));
    $('step-next').addEventListener('click', () => lep(lepes + 1));
    $('step-last').addEventListener('click', () => lep(Infinity));
    $('step').addEventListener('input', (e) => lep(Number(e.target.value)));
    document.addEventListener('keydown', (e) => {
      const cel = e.target;
      if (cel.tagName === 'TEXTAREA' || cel.tagName === 'INPUT' ||
          e.altKey || e.ctrlKey || e.metaKey) {
        return;
      }
      const lepesek = {ArrowRight: lepes + 1, ArrowDown: lepes + 1,
                       ArrowLeft: lepes - 1, ArrowUp: lepes - 1,
                       Home: 0, End: Infinity};
      if (e.key in lepesek) {
        e.preventDefault();
        lep(lepesek[e.key]);
      }
    });
    $('task-lossless').addEventListener('click', () => feladatra('lossless'));
    $('task-implies').addEventListener('click', () => feladatra('implies'));
    $('goal').addEventListener('input', kesobb);
    $('lang-hu').addEventListener('click', () => nyelvre('hu'));
    $('lang-en').addEventListener('click', () => nyelvre('en'));
    nyelvre(kezdoNyelv());
    betolt(bajtokra(ADATOK.peldak['worked.txt']));
  }

  indul();
})();
