'use strict';
// Stepping through the chase: the step shown, its grid and sentence, the
// list of steps, the controls and keys that move between them, and
// practice, which hides the answer until the last step.
const Leptetes = (() => {
  const $ = (id) => document.getElementById(id);
  const {t, kitolt} = Szoveg;
  const {elem, nyilakkal, nevek, allapot, racsTabla, balOszlopai} = Racs;

  let doc = null;  // the document whose chase is shown
  let lepes = 0;
  let felfedve = false;  // practice: the student asked for the answer
  // Told the input line of the step's dependency (0 for none), to mark it.
  let sorra = () => {};

  // A step's sentence is the library's, in the page's language.
  function lepesSzovege(doc, k) {
    return k > 0 ? doc.steps[k - 1].sentence
                 : (doc.steps.length ? t('Initial tableau:')
                                     : t('No chase step applies.'));
  }

  // Every step's sentence; a click on one shows it.
  function lepesLista(doc) {
    const ol = $('steps');
    ol.style.removeProperty('--utana');
    if (!doc.steps || !doc.steps.length) return;
    $('steps-title').hidden = false;
    doc.steps.forEach((l, i) => {
      const li = elem('li');
      const b = nyilakkal(elem('button', 'lepesgomb'), l.sentence);
      b.type = 'button';
      b.dataset.lepes = String(i + 1);
      li.appendChild(b);
      ol.appendChild(li);
    });
  }

  // The answer is hidden while practising, until the last step or until
  // the student asks for it.
  function valaszLathato() {
    return !$('practice').checked || felfedve || !doc.steps ||
           lepes === doc.steps.length;
  }

  // While it is hidden, nothing that tells the verdict is shown or
  // printed: the step list holds the steps shown so far, the final tableau
  // and the downloads wait.
  function gyakorlas(doc) {
    const lathato = valaszLathato();
    for (const id of ['answer', 'counterexample', 'analysis', 'preservation']) {
      $(id).classList.toggle('elrejtve', !lathato);
    }
    $('result').classList.toggle('titkos', !lathato);
    $('steps').querySelectorAll('li').forEach((li, i) => {
      li.hidden = !lathato && i >= lepes;
    });
    $('steps-title').hidden = !doc.steps || !doc.steps.length ||
                              (!lathato && lepes === 0);
    $('answer-hidden').hidden = lathato;
    $('show-answer').hidden = lathato;
    return lathato;
  }

  // The step shown: the grid, its sentence, the slider, the list, the
  // gutter, and what the live region says.
  function lep(k) {
    if (!doc) return;
    const n = doc.steps ? doc.steps.length : 0;
    lepes = Math.max(0, Math.min(n, k));
    const csuszka = $('step');
    csuszka.max = String(n);
    csuszka.value = String(lepes);
    for (const id of ['step-first', 'step-prev', 'step-next', 'step-last',
                      'step']) {
      $(id).disabled = !doc.steps || n === 0;
    }
    $('present').disabled = !doc.initial;
    tabla(doc);
    for (const b of $('steps').querySelectorAll('button')) {
      if (Number(b.dataset.lepes) === lepes) {
        b.setAttribute('aria-current', 'step');
      } else {
        b.removeAttribute('aria-current');
      }
    }
    jeloltekre();
    const lathato = gyakorlas(doc);
    const mondat = $('step-text').textContent;
    if (doc.steps) {
      csuszka.setAttribute('aria-valuetext',
                           kitolt(t('step {1} of {2}: {3}'), lepes, n, mondat));
    }
    const l = lepes > 0 && doc.steps ? doc.steps[lepes - 1] : null;
    sorra(l ? doc.dependencies[l.dependency - 1].line : 0);
    $('announce').textContent =
        (lathato ? $('verdict').textContent + '. ' : '') + mondat;
    Vetites.frissit($('tableau'), mondat, $('step-count').textContent,
                    lathato ? $('verdict') : null, lepes === 0, lepes === n);
  }

  function tabla(doc) {
    const hely = $('tableau');
    hely.textContent = '';
    if (doc.closure || doc.normalize) return;  // no tableau of its own
    const n = doc.step_count;
    const elmelet = doc.method === 'implication';
    $('step-count').textContent = doc.steps ? lepes + ' / ' + n
                                  : elmelet ? '' : kitolt(t('{1} in all'), n);
    // Every step without a grid says why it has none.
    const jegyzet = $('grid-note');
    jegyzet.hidden = !(!doc.initial && doc.steps && lepes > 0);
    jegyzet.textContent = jegyzet.hidden ? '' : kitolt(
        t('The tableau has {1} rows and {2} columns, too many to draw.'),
        doc.rows, doc.columns);
    if (!doc.initial && doc.steps && lepes > 0) {
      nyilakkal($('step-text'), lepesSzovege(doc, lepes));
      return;
    }
    if (!doc.initial) {
      $('step-text').textContent = !elmelet
          ? kitolt(t('The tableau has {1} rows and {2} columns, too many to draw.'),
                   doc.rows, doc.columns)
          : kitolt(doc.goal
              ? t('The chase of the tableau ({1} rows, {2} columns) would grow ' +
                  'too large to show its steps: the dependency basis answers.')
              : t('The chase of the tableau ({1} rows, {2} columns) would grow ' +
                  'too large to show its steps: implication decides, with the ' +
                  'dependency basis.'), doc.rows, doc.columns);
      return;
    }
    const {racs, valtozott, uj} = allapot(doc, lepes);
    const l = lepes > 0 ? doc.steps[lepes - 1] : null;
    const cimkek = doc.components && doc.components.map(nevek);
    const cap = elem('caption', 'rejtett',
                     lepes === 0 ? t('Initial tableau:')
                                 : kitolt(t('Tableau after step {1}'), lepes));
    hely.appendChild(cap);
    hely.appendChild(racsTabla(doc, racs, valtozott, l ? l.rows : [], cimkek,
                               uj, balOszlopai(doc, l)));
    nyilakkal($('step-text'), lepesSzovege(doc, lepes));
  }

  // The boxes scroll, the page does not: the tableau to the step's marked
  // cells, the list to its sentence. Again when their size changes.
  function jeloltekre() {
    const hely = $('tableau');
    Racs.gorget($('tableau-box'),
           [...hely.querySelectorAll('td[data-role="agree"]'),
            ...hely.querySelectorAll('td[data-role="changed"]')], true);
    const lista = $('steps');
    const b = lista.querySelector('[aria-current="step"]');
    if (!b) return;
    const li = b.parentElement;
    if (li.offsetTop < lista.scrollTop) {
      lista.scrollTop = li.offsetTop;
    } else if (li.offsetTop + li.offsetHeight >
               lista.scrollTop + lista.clientHeight) {
      // The sentence at the bottom, and at the top the first whole one
      // above it that fits: no sentence cut in half under the heading.
      const legfeljebb = li.offsetTop + li.offsetHeight - lista.clientHeight;
      let fent = li.offsetTop;
      for (let e = li.previousElementSibling; e && e.offsetTop >= legfeljebb;
           e = e.previousElementSibling) {
        fent = e.offsetTop;
      }
      // Near the end, room below the last sentence to scroll that far.
      const hiany = fent - (lista.scrollHeight - lista.clientHeight);
      if (hiany > 0) {
        const utana = parseFloat(lista.style.getPropertyValue('--utana')) || 0;
        lista.style.setProperty('--utana', utana + hiany + 'px');
      }
      lista.scrollTop = fent;
    }
  }

  // For print: the initial and the final tableau, whole, in column groups
  // that fit the page.
  function nyomtatottTablak(doc) {
    const hely = $('print-tables');
    if (!doc.initial) return;
    hely.appendChild(Racs.nyomtatott(doc, doc.initial, t('Initial tableau:')));
    hely.appendChild(Racs.nyomtatott(doc, doc.final, t('Final tableau:'), 'vegso'));
  }

  function lepoBillentyuk(hely, tablaban) {
    hely.addEventListener('keydown', (e) => {
      if (e.target.tagName === 'INPUT' || e.altKey || e.ctrlKey || e.metaKey) {
        return;
      }
      const oldalra = {ArrowRight: 1, ArrowLeft: -1}[e.key];
      if (tablaban && e.shiftKey && oldalra) {
        e.preventDefault();
        hely.scrollLeft += oldalra * hely.clientWidth / 3;
        return;
      }
      const lepesek = {ArrowRight: lepes + 1, ArrowLeft: lepes - 1,
                       Home: 0, End: Infinity};
      if (!tablaban) Object.assign(lepesek, {ArrowDown: lepes + 1,
                                             ArrowUp: lepes - 1});
      if (e.key in lepesek) {
        e.preventDefault();
        lep(lepesek[e.key]);
      }
    });
  }

  // A new document's chase, shown from step `k`; `ujra`: the same exercise
  // again (after a language switch), so an answer asked for stays shown.
  // The same document shown again keeps its step.
  function mutat(ujDoc, k, ujra) {
    const ugyanaz = ujDoc === doc;
    doc = ujDoc;
    if (!ujra && !ugyanaz) felfedve = false;
    lepesLista(doc);
    nyomtatottTablak(doc);
    lep(ugyanaz ? lepes : k);
  }

  // Nothing is shown: the controls wait for a document.
  function torol() {
    doc = null;
  }

  function indul(lepesSora) {
    sorra = lepesSora;
    $('step-first').addEventListener('click', () => lep(0));
    $('step-prev').addEventListener('click', () => lep(lepes - 1));
    $('step-next').addEventListener('click', () => lep(lepes + 1));
    $('step-last').addEventListener('click', () => lep(Infinity));
    $('step').addEventListener('input', (e) => lep(Number(e.target.value)));
    lepoBillentyuk(document.querySelector('.lepteto'), false);
    lepoBillentyuk($('tableau-box'), true);
    $('steps').addEventListener('click', (e) => {
      const b = e.target.closest('button');
      if (b) lep(Number(b.dataset.lepes));
    });
    $('practice').addEventListener('change', () => {
      felfedve = false;
      if (doc) lep(lepes);
    });
    $('show-answer').addEventListener('click', () => {
      felfedve = true;
      lep(lepes);
    });
    Vetites.beallit(lep, () => lepes);
    const atmeretezes = new ResizeObserver(jeloltekre);
    atmeretezes.observe($('tableau-box'));
    atmeretezes.observe($('steps'));
  }

  return {mutat, torol, indul, lep, lepes: () => lepes};
})();
