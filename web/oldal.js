'use strict';
// The page: sends the input's bytes to the worker, and shows what comes
// back: the verdict and its reason, the tableau step by step, the steps as
// a list, the counterexample and dependency preservation. It computes
// nothing of its own: everything shown is in the JSON document of
// felbontas-magyaraz.
(() => {
  const $ = (id) => document.getElementById(id);
  const {t, N_, kitolt, uzenet} = Szoveg;
  const {elem} = Racs;
  const {itelet, ellenpelda, megorzes} = Valasz;
  const KESLELTETES_MS = 300;
  // An input larger than this, opened or pasted, is shown in part,
  // read-only, and checked as it is.
  const SZERKESZTHETO = 2 << 20;
  const ELOZETES_SOROK = 2000;
  const PELDAK = {'worked.txt': N_('Worked example'),
                  'lossy.txt': N_('Lossy example'),
                  'library.txt': N_('Library example'),
                  'mvd.txt': N_('Multivalued example'),
                  'jd.txt': N_('Join dependency example')};

  // State: the bytes to check, the last result, the step shown.
  let bajtok = new Uint8Array(0);
  let szerkesztett = false;  // the text was edited: its bytes are made anew
  let eredmeny = null;  // {doc, lepes, ujra} or {hiba}
  let visszaLepes = null;  // the step to show again after a language switch
  let futasok = 0;
  let idozito = null;
  let vetitesre = false;  // the address asked for the presentation view
  const letoltesUrl = {};
  // The task's field, and the tasks as fb_futtat numbers them.
  const CELMEZO = {implies: 'goal', closure: 'closure-of',
                   normalize: 'normal-form'};
  const FELADATOK = {implies: 0, closure: 1, normalize: 2};
  let feladat = 'lossless';  // or 'implies': does the goal follow?
  // The input's editor. An edit that would make the text too large to edit
  // (a paste, most likely) is taken as a file would be: whole, read-only.
  // Text has at least a byte a character, so a file within the limit is
  // within it as text.
  const szerk = Szerkeszto.letrehoz($('input'), {
    cimke: t('Decomposition and dependencies'),
    tulNagy: (n) => n > SZERKESZTHETO,
    elobb: () => {
      $('status').hidden = false;
      $('result').dataset.state = 'busy';
    },
    atveszi: (uj) => {
      const k = Kodolo.kodol(uj);
      betolt(k.bajtok);
      $('encoding-note').hidden = !k.utf8;
    },
  });

  // ---- Running -----------------------------------------------------------
  // The worker itself is Futtato's; the page sends it the input and the
  // task, and shows what comes back.

  // What the worker sends: the result, then each download; or its fault.
  function kapott(v) {
    if (v.tipus === 'letoltes') {
      letoltes(v);
    } else if (v.allapot === -1 && eredmeny && eredmeny.doc) {
      // The result is shown; a download ran out of memory.
      $('share-status').textContent =
          t('The browser could not make every download of this input.');
      $('result').dataset.downloads = String(futasok);
    } else {
      megkapta(v);
    }
  }

  function elbukott(uzenet) {
    ++futasok;
    eredmeny = {hiba: kitolt(t('The check failed in the browser: {1}'),
                             uzenet || t('the worker stopped'))};
    mutat();
    kesz();
  }

  // A run still going is dropped: its worker is ended and a fresh one
  // takes the new input. Until the answer comes, nothing of the old one
  // is shown.
  function ellenoriz() {
    clearTimeout(idozito);
    idozito = null;
    if (szerkesztett) {
      const k = Kodolo.kodol($('input').value);
      bajtok = k.bajtok;
      $('encoding-note').hidden = !k.utf8;
    }
    Futtato.leallit();
    eredmeny = null;
    torol();
    $('status').hidden = false;
    $('result').dataset.state = 'busy';
    const mezo = {implies: 'goal', closure: 'closure-of'}[feladat];
    if (mezo && !$(mezo).value.trim()) {
      ++futasok;
      eredmeny = {hiba: feladat === 'closure'
          ? '--closure: ' + t('write the attributes, as A,B.')
          : '--implies: ' + t('write the dependency, as A->C, A->>C or *(A,B)(B,C).')};
      mutat();
      kesz();
      return;
    }
    const normal = feladat === 'normalize';
    // Normalizing: the form's name, as the command line takes it.
    const cel = mezo ? Kodolo.mintaSzerint($(mezo).value, bajtok)
                     : normal ? new TextEncoder().encode($('normal-form').value)
                              : null;
    const mod = FELADATOK[feladat] || 0;
    Futtato.indit({bajtok, cel, mod, magyar: Szoveg.nyelv() === 'hu',
                   tankonyvi: tankonyvi()});
  }

  function feladatotAllit(uj) {
    feladat = uj;
    $('task-lossless').setAttribute('aria-pressed', String(uj === 'lossless'));
    $('task-implies').setAttribute('aria-pressed', String(uj === 'implies'));
    $('task-closure').setAttribute('aria-pressed', String(uj === 'closure'));
    $('task-normalize').setAttribute('aria-pressed',
                                     String(uj === 'normalize'));
    $('cel-sor').hidden = uj !== 'implies';
    $('lezaras-sor').hidden = uj !== 'closure';
    $('normal-sor').hidden = uj !== 'normalize';
  }

  function feladatra(uj) {
    feladatotAllit(uj);
    celtJavasol();
    ellenoriz();
  }

  // A new task or exercise starts from a goal that its input can answer:
  // the names of its first line (the first to the last one's dependency,
  // the first one's closure).
  // A goal typed by hand stays for a file opened after it.
  let celKezzel = false;
  function celtJavasol(szoveg = $('input').value) {
    celKezzel = false;
    const elso = szoveg.split(/\r?\n/)[0].replace(/^\ufeff/, '');
    const n = elso.split(',').map((x) => x.trim()).filter(Boolean);
    $('goal').value = n.length > 1 ? n[0] + '->' + n[n.length - 1] : '';
    $('closure-of').value = n.length ? n[0] : '';
  }

  // An edit makes the result shown stale until its own comes.
  function elavult() {
    const r = $('result');
    if (r.dataset.state !== 'busy') r.dataset.state = 'stale';
    $('announce').textContent = '';
  }

  function kesobb() {
    clearTimeout(idozito);
    idozito = setTimeout(ellenoriz, KESLELTETES_MS);
  }

  function megkapta(v) {
    ++futasok;
    const doc = v.allapot === 0 ? olvasott(v.oldal) : null;
    if (v.allapot === -1) {
      eredmeny = {hiba: kitolt(
          t('This check needs more memory than the browser gives a page ' +
            '(4 GB at most): it stopped with {1} MB in use. ' +
            'felbontas-magyaraz checks it on the command line.'),
          Math.round(v.memoria / (1 << 20)))};
    } else if (v.allapot === 0 && !doc) {
      eredmeny = {hiba: t('The check gave a result that the page cannot read.')};
    } else if (doc) {
      // The step shown: the one before a language switch, else the first
      // while practising and the last otherwise.
      const n = doc.steps ? doc.steps.length : 0;
      eredmeny = {doc, ujra: visszaLepes !== null,
                  lepes: visszaLepes !== null ? Math.min(visszaLepes, n)
                         : $('practice').checked ? 0 : n};
      Racs.sorrend(doc);
    } else {
      eredmeny = {hiba: Kodolo.szovegge(v.hiba)};
    }
    visszaLepes = null;
    mutat();
    Megosztas.cimbe(feladvany());  // the address follows what is shown
    kesz();
  }

  // The worker's JSON document, or null where it does not parse: the page
  // shows an error rather than waiting for good.
  function olvasott(bajtok) {
    try {
      return JSON.parse(new TextDecoder().decode(bajtok));
    } catch (e) {
      return null;
    }
  }

  function kesz() {
    $('status').hidden = true;
    $('result').dataset.run = String(futasok);
    $('result').dataset.state = eredmeny.hiba === undefined ? 'done' : 'error';
    if (vetitesre && !$('present').disabled) {
      vetitesre = false;
      Vetites.nyit(false);
    }
  }

  // ---- Sharing -----------------------------------------------------------

  function feladvany() {
    return {bajtok, feladat, gyakorlas: $('practice').checked,
            cel: $(CELMEZO[feladat] || 'goal').value};
  }

  // ---- Showing -----------------------------------------------------------

  // The editor's marks: the refused line, the step's dependency, and the
  // lines that a hint names.
  const jelek = {hibas: [], lepes: 0, tippek: []};
  function jelolj() {
    szerk.jelol({...jelek});
  }

  // A message of the library, line by line, in the page's language.
  function forditott(szoveg) {
    return szoveg.split('\n').map((s) => {
      const u = uzenet(s);
      return u === s ? t(s) : u;
    }).join('\n');
  }

  // The input's slips beside it, and the lines read in the sheet's
  // notation, each sentence in the page's language from the library.
  function tippek(doc) {
    const hely = $('warnings');
    hely.textContent = '';
    jelek.tippek = [];
    for (const w of (doc && doc.warnings) || []) {
      if (w.line) jelek.tippek.push(w.line);
      const szoveg = forditott(w.text);
      hely.appendChild(elem('li', '', w.line
          ? kitolt(t('line {1}: {2}'), w.line, szoveg) : szoveg));
    }
    const olvasatok = $('readings');
    olvasatok.textContent = '';
    const mondatok = (doc && doc.readings_text) || [];
    ((doc && doc.readings) || []).forEach((r, i) => {
      olvasatok.appendChild(elem('li', '', mondatok[i] || r.text));
    });
  }

  function torol() {
    for (const id of ['verdict', 'reason', 'step-text', 'step-count',
                      'counterexample', 'preservation', 'analysis', 'steps',
                      'print-tables', 'announce', 'share-status']) {
      $(id).textContent = '';
    }
    $('verdict').className = 'verdikt';
    $('tableau').textContent = '';
    $('grid-note').hidden = true;
    $('steps-title').hidden = true;
    $('answer-hidden').hidden = true;
    $('show-answer').hidden = true;
    $('answer').classList.remove('elrejtve');
    for (const id of ['counterexample', 'analysis', 'preservation']) {
      $(id).classList.remove('elrejtve');
    }
    $('result').classList.remove('titkos');
    for (const id of ['download-output', 'download-report', 'download-json',
                      'download-latex']) {
      $(id).removeAttribute('href');
      $(id).setAttribute('aria-disabled', 'true');
    }
    $('share').disabled = true;
    $('step').setAttribute('aria-valuetext', '');
    for (const id of ['step-first', 'step-prev', 'step-next', 'step-last',
                      'step', 'present']) {
      $(id).disabled = true;
    }
    $('error').hidden = true;
    $('error').textContent = '';
    for (const id of ['goal', 'closure-of']) $(id).removeAttribute('aria-invalid');
    szerk.ervenytelen(false);
    jelek.lepes = 0;
    jelek.hibas = [];
    jelek.tippek = [];
    jelolj();
  }

  function mutat() {
    megjelenit();
    Racs.kotojelek(document.body);
  }

  function megjelenit() {
    torol();
    const hiba = $('error');
    if (!eredmeny || eredmeny.hiba !== undefined) Leptetes.torol();
    if (!eredmeny) return;
    if (eredmeny.hiba !== undefined) {
      // The goal's own message has the option's name in front: the page
      // names the field instead, and marks it rather than the input.
      const szoveg = forditott(eredmeny.hiba);
      const celhiba = /^--(implies|closure): ([\s\S]*)$/.exec(szoveg);
      const m = /^(\d+): ([\s\S]*)$/.exec(szoveg);
      hiba.textContent =
          celhiba ? kitolt(celhiba[1] === 'closure'
                               ? t('The attributes whose closure to find: {1}')
                               : t('The dependency to test: {1}'), celhiba[2])
          // A refusal names each unknown name on a line of its own.
          : m ? szoveg.split('\n').map((sor) => {
              const s = /^(\d+): (.*)$/.exec(sor);
              return s ? kitolt(t('line {1}: {2}'), s[1], s[2]) : sor;
            }).join('\n')
          : szoveg;
      tippek(null);
      hiba.hidden = false;
      if (celhiba) {
        $(celhiba[1] === 'closure' ? 'closure-of' : 'goal')
            .setAttribute('aria-invalid', 'true');
        return;
      }
      szerk.ervenytelen(true);
      // Every line the refusal names is marked.
      jelek.hibas = m ? szoveg.split('\n').map((sor) => /^(\d+): /.exec(sor))
                            .filter(Boolean).map((s) => Number(s[1]))
                      : [];
      if (m) szerk.mutasd(Number(m[1]));
      jelolj();
      return;
    }
    const doc = eredmeny.doc;
    // The closure task has no tableau to step through.
    $('result').classList.toggle('lezaras',
                                 Boolean(doc.closure || doc.normalize));
    // Steps without a grid: no box and no legend of its marks.
    $('result').classList.toggle('racs-nelkul', !doc.initial);
    tippek(doc);
    itelet(doc);
    ellenpelda(doc);
    megorzes(doc);
    Elemzes.mutat(doc);
    $('share').disabled = false;
    Leptetes.mutat(doc, eredmeny.lepes, eredmeny.ujra);
  }

  // The downloads come after the result, one by one, as bytes; an
  // implication has no output file.
  const LETOLTESEK = [['download-json', 'application/json'],
                      ['download-report', 'text/plain;charset=utf-8'],
                      ['download-output', 'application/octet-stream'],
                      ['download-latex', 'application/x-tex']];

  function letoltes(v) {
    if (!eredmeny || !eredmeny.doc) return;
    const [id, tipus] = LETOLTESEK[v.mit];
    if (v.adat.length) {
      if (letoltesUrl[id]) URL.revokeObjectURL(letoltesUrl[id]);
      letoltesUrl[id] = URL.createObjectURL(new Blob([v.adat], {type: tipus}));
      $(id).href = letoltesUrl[id];
      $(id).removeAttribute('aria-disabled');
    }
    if (v.utolso) $('result').dataset.downloads = String(futasok);
  }

  // ---- Language ----------------------------------------------------------

  // The words of the editor's search panel and of what it announces.
  function szerkesztoSzavai() {
    const szavak = [N_('Find'), N_('Replace'), N_('next'), N_('previous'),
                    N_('all'), N_('match case'), N_('by word'), N_('regexp'),
                    N_('replace'), N_('replace all'), N_('close'),
                    N_('current match'), N_('on line'), N_('Go to line'), N_('go'),
                    N_('replaced $ matches'), N_('replaced match on line $'),
                    N_('Control character'), N_('Selection deleted')];
    return Object.fromEntries(szavak.map((w) => [w, t(w)]));
  }

  function nyelvre(uj, indulaskor) {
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
    for (const e of document.querySelectorAll('[data-i18n-label]')) {
      e.setAttribute('aria-label', t(e.dataset.i18nLabel));
    }
    $('peldak').setAttribute('aria-label', t('Examples'));
    szerk.nyelv(t('Decomposition and dependencies'), szerkesztoSzavai());
    $('warnings').setAttribute('aria-label', t('Hints'));
    nagyFajlMegjegyzes();
    linkMegjegyzes();
    Racs.kotojelek(document.body);
    if (indulaskor) return;
    // The reports come in the new language from a new run; the step stays.
    if (eredmeny && eredmeny.doc) {
      visszaLepes = Leptetes.lepes();
      ellenoriz();
    } else {
      mutat();
    }
  }

  function kezdoNyelv() {
    try {
      const tarolt = localStorage.getItem('felbontas.nyelv');
      if (tarolt === 'hu' || tarolt === 'en') return tarolt;
    } catch (e) { /* no storage */ }
    return (navigator.language || '').toLowerCase().startsWith('hu') ? 'hu'
                                                                     : 'en';
  }

  // The colour scheme: the system's, unless one was chosen here; the choice
  // is kept with the language.
  const sotetRendszer = window.matchMedia
      ? window.matchMedia('(prefers-color-scheme: dark)') : null;

  function valasztottTema() {
    try {
      const tarolt = localStorage.getItem('felbontas.tema');
      if (tarolt === 'sotet' || tarolt === 'vilagos') return tarolt;
    } catch (e) { /* no storage */ }
    return null;
  }

  function temat() {
    const tema = valasztottTema() ||
        (sotetRendszer && sotetRendszer.matches ? 'sotet' : 'vilagos');
    document.documentElement.dataset.tema = tema;
    $('theme').setAttribute('aria-pressed', String(tema === 'sotet'));
  }

  function temara(uj) {
    try {
      localStorage.setItem('felbontas.tema', uj);
    } catch (e) { /* a page without storage keeps the choice for now */ }
    document.documentElement.dataset.tema = uj;
    temat();
  }

  // The sheet's notation (AB→C, R1(A,B)) for the sentences and reports,
  // kept with the language.
  function tankonyvi() {
    try {
      return localStorage.getItem('felbontas.jeloles') === 'tankonyvi';
    } catch (e) {
      return $('notation').getAttribute('aria-pressed') === 'true';
    }
  }

  function jelolesre(uj) {
    try {
      localStorage.setItem('felbontas.jeloles', uj ? 'tankonyvi' : 'sajat');
    } catch (e) { /* a page without storage keeps the choice for now */ }
    $('notation').setAttribute('aria-pressed', String(uj));
    if (eredmeny && eredmeny.doc) {
      visszaLepes = Leptetes.lepes();
      ellenoriz();
    }
  }

  // ---- Input -------------------------------------------------------------

  // A file too large to edit is shown in part; its bytes are checked as
  // they are.
  function nagyFajlMegjegyzes() {
    const hely = $('large-note');
    const nagy = bajtok.length > SZERKESZTHETO && !szerkesztett;
    hely.hidden = !nagy;
    if (nagy) {
      hely.textContent = kitolt(
          t('This input has {1} bytes, too many to edit here: its first {2} ' +
            'lines are shown, read-only, and the whole input is checked as ' +
            'it is.'),
          bajtok.length, ELOZETES_SOROK);
    }
  }

  // The run starts first: the text box fills while the worker chases. A
  // new exercise (not a link's) gets a goal that it can answer.
  function betolt(uj, ujCel = true) {
    bajtok = uj;
    szerkesztett = false;
    linkMegjegyzes(null);
    $('encoding-note').hidden = true;
    if (ujCel && !celKezzel) celtJavasol(Kodolo.szovegge(uj.subarray(0, 4096)));
    ellenoriz();
    const input = $('input');
    if (uj.length > SZERKESZTHETO) {
      const eleje = Kodolo.szovegge(uj.subarray(0, 1 << 20));
      input.value = eleje.split('\n').slice(0, ELOZETES_SOROK).join('\n');
      input.readOnly = true;
    } else {
      input.value = Kodolo.szovegge(uj);
      input.readOnly = false;
    }
    nagyFajlMegjegyzes();
    input.scrollTop = 0;
    jelolj();
  }

  async function fajlbol(fajl) {
    if (fajl) betolt(new Uint8Array(await fajl.arrayBuffer()));
  }

  // Arrow keys, Home and End step the chase while the step controls or
  // the tableau have focus; the slider keeps its own keys. In the tableau
  // the up and down keys scroll it, and so do Shift with left and right
  // sideways.
  // What the page says of the link it was opened with, until the input
  // changes.
  let linkJel = null;
  function linkMegjegyzes(link) {
    if (link !== undefined) {
      linkJel = !link ? null : link.serult ? 'serult'
                : link.ellenorzott ? null : 'regi';
    }
    const hely = $('link-note');
    hely.hidden = linkJel === null;
    hely.textContent = linkJel === 'serult'
        ? t('This link is damaged or was cut short, so nothing of it is ' +
            'restored. Ask for the whole link.')
        : linkJel === 'regi'
        ? t('This link comes from an older version of the page and carries ' +
            'no check, so it may have been cut short: compare the input ' +
            'with the one you were sent.')
        : '';
  }

  function indul() {
    Futtato.figyel(kapott, elbukott);
    const sorrend = Object.keys(ADATOK.peldak).sort((x, y) =>
      (x in PELDAK ? Object.keys(PELDAK).indexOf(x) : 99) -
      (y in PELDAK ? Object.keys(PELDAK).indexOf(y) : 99));
    for (const nev of sorrend) {
      const cim = PELDAK[nev] || nev.replace(/\.txt$/, '');
      const b = elem('button', '', t(cim));
      b.type = 'button';
      b.dataset.i18n = cim;
      b.dataset.pelda = nev;
      b.addEventListener('click', () => {
        celKezzel = false;
        betolt(Kodolo.base64Bajtok(ADATOK.peldak[nev]));
      });
      $('peldak').appendChild(b);
    }
    const input = $('input');
    input.addEventListener('input', () => {
      szerkesztett = true;
      linkMegjegyzes(null);
      elavult();
      kesobb();
    });
    $('check').addEventListener('click', ellenoriz);
    $('file').addEventListener('change', async (e) => {
      await fajlbol(e.target.files[0]);
      e.target.value = '';  // so that the same file can be chosen again
    });
    const doboz = $('szerkeszto');
    for (const esemeny of ['dragenter', 'dragover']) {
      document.addEventListener(esemeny, (e) => {
        e.preventDefault();
        doboz.classList.add('huzas');
      });
    }
    document.addEventListener('dragleave', () => doboz.classList.remove('huzas'));
    document.addEventListener('drop', (e) => {
      e.preventDefault();
      doboz.classList.remove('huzas');
      fajlbol(e.dataTransfer.files[0]);
    });
    // The step's dependency is marked in the editor's gutter.
    Leptetes.indul((sor) => {
      jelek.lepes = sor || 0;
      if (sor) szerk.mutasd(sor);
      jelolj();
    });
    $('practice').addEventListener('change', () => {
      if (eredmeny) Megosztas.cimbe(feladvany());
    });
    $('share').addEventListener(
        'click', () => Megosztas.masol(feladvany(), $('share-status')));
    $('print').addEventListener('click', () => window.print());
    $('present').addEventListener('click', Vetites.nyit);
    window.addEventListener('beforeprint', () => {
      $('print-input').textContent = $('input').value;
    });
    $('task-lossless').addEventListener('click', () => feladatra('lossless'));
    $('task-implies').addEventListener('click', () => feladatra('implies'));
    $('task-closure').addEventListener('click', () => feladatra('closure'));
    $('task-normalize').addEventListener('click', () => feladatra('normalize'));
    $('normal-form').addEventListener('change', () => ellenoriz());
    // The proposal as a new exercise: its own chase, step by step.
    $('result').addEventListener('click', (e) => {
      if (e.target.id !== 'use-proposal' || !eredmeny || !eredmeny.doc) return;
      const uj = eredmeny.doc.as_input;
      feladatotAllit('lossless');
      betolt(Kodolo.kodol(uj).bajtok);
      $('input').querySelector('.cm-content').focus();
    });
    for (const id of ['goal', 'closure-of']) {
      $(id).addEventListener('input', () => {
        celKezzel = true;
        elavult();
        kesobb();
      });
    }
    $('lang-hu').addEventListener('click', () => nyelvre('hu'));
    $('lang-en').addEventListener('click', () => nyelvre('en'));
    nyelvre(kezdoNyelv(), true);
    temat();
    if (sotetRendszer && sotetRendszer.addEventListener) {
      sotetRendszer.addEventListener('change', temat);
    }
    $('theme').addEventListener('click', () => temara(
        document.documentElement.dataset.tema === 'sotet' ? 'vilagos' : 'sotet'));
    $('notation').setAttribute('aria-pressed', String(tankonyvi()));
    $('notation').addEventListener('click', () => jelolesre(
        $('notation').getAttribute('aria-pressed') !== 'true'));
    // #present opens the presentation view once there are steps to show.
    vetitesre = location.hash === '#present';
    linkbol(Megosztas.olvas(location.hash), true);
    // A link opened in a tab that shows the page already.
    window.addEventListener('hashchange', () => {
      if (Megosztas.sajat(location.hash)) return;
      if (location.hash === '#present') {
        if (!$('present').disabled) Vetites.nyit(false);
        return;
      }
      const link = Megosztas.olvas(location.hash);
      if (link) linkbol(link, false);
    });
  }

  // The exercise of a link. A damaged one restores nothing: the editor is
  // left empty, with no verdict, and the address as it came, so that the
  // student can send back the link that failed. With no link, the worked
  // example, when the page opens.
  function linkbol(link, indulaskor) {
    if (link && link.feladvany) {
      const f = link.feladvany;
      feladatotAllit(f.feladat);
      if (f.cel !== null) {
        $(CELMEZO[f.feladat] || 'goal').value = f.cel;
      }
      $('practice').checked = f.gyakorlas;
      betolt(f.bajtok, false);
    } else if (link && link.serult) {
      Futtato.leallit();
      clearTimeout(idozito);
      idozito = null;
      bajtok = new Uint8Array(0);
      szerkesztett = false;
      eredmeny = null;
      $('input').value = '';
      $('input').readOnly = false;
      torol();
      $('status').hidden = true;
      $('result').dataset.state = 'empty';
    } else if (indulaskor) {
      betolt(Kodolo.base64Bajtok(ADATOK.peldak['worked.txt']));
    }
    linkMegjegyzes(link);
  }

  indul();
})();
