'use strict';
// The answer as the page shows it: the verdict with its reason, the
// counterexample, and dependency preservation, in the library's sentences.
const Valasz = (() => {
  const $ = (id) => document.getElementById(id);
  const {t} = Szoveg;
  const {elem, racsTabla} = Racs;

  // The verdict's English gloss, for English readers only.
  function angolul(v, szoveg) {
    if (Szoveg.nyelv() !== 'en') return;
    v.appendChild(document.createTextNode(' '));
    v.appendChild(elem('span', 'jelentes', szoveg));
  }

  // A tableau read as the relation r: the final one, or implication's two
  // rows.
  function relacio(doc, racs) {
    const doboz = elem('div', 'racs');
    doboz.tabIndex = 0;
    doboz.setAttribute('role', 'region');
    doboz.setAttribute('aria-label', t('Counterexample'));
    const r = elem('table');
    r.appendChild(elem('caption', '', 'r'));
    r.appendChild(racsTabla(doc, racs, new Set(), [], null, 0));
    doboz.appendChild(r);
    // On paper, in column groups that fit the page.
    const papir = elem('div', 'csak-nyomtatva');
    papir.appendChild(Racs.nyomtatott(doc, racs, 'r'));
    const ki = document.createDocumentFragment();
    ki.appendChild(doboz);
    ki.appendChild(papir);
    return ki;
  }

  // Rows of symbols under their columns' names, each symbol as the grids
  // write it; `jelolt` rows get a star.
  function sorokTabla(oszlopok, sorok, jelolt, felirat) {
    const doboz = elem('div', 'racs');
    doboz.tabIndex = 0;
    doboz.setAttribute('role', 'region');
    doboz.setAttribute('aria-label', felirat);
    const tabla = elem('table');
    const fej = elem('tr');
    fej.appendChild(elem('td', '', ''));
    for (const o of oszlopok) {
      const th = elem('th', '', o);
      th.scope = 'col';
      fej.appendChild(th);
    }
    const thead = elem('thead');
    thead.appendChild(fej);
    tabla.appendChild(thead);
    const tbody = elem('tbody');
    sorok.forEach((sor, i) => {
      const tr = elem('tr', jelolt.has(i) ? 'uj-sor' : '');
      const th = elem('th', '', String(i + 1) + (jelolt.has(i) ? ' *' : ''));
      th.scope = 'row';
      tr.appendChild(th);
      for (const s of sor) tr.appendChild(elem('td', '', s));
      tbody.appendChild(tr);
    });
    tabla.appendChild(tbody);
    doboz.appendChild(tabla);
    return doboz;
  }

  // A lossy decomposition's loss: r's projections and their join, the rows
  // r lacks marked, folded under the sentence that introduces them.
  function vesztes(doc) {
    const s = doc.join_text;
    const ki = elem('details', 'fedes-lepesei vesztes');
    ki.appendChild(elem('summary', '', s.intro));
    doc.projections.forEach((v, i) => {
      ki.appendChild(elem('p', '', s.projections[i]));
      ki.appendChild(sorokTabla(v.columns, v.rows, new Set(), s.projections[i]));
    });
    ki.appendChild(elem('p', '', s.join));
    if (doc.join.rows) {
      ki.appendChild(sorokTabla(doc.attributes, doc.join.rows,
                                new Set(doc.join.not_in_r), s.join));
    }
    return ki;
  }

  // The answer to "does it follow?": the verdict word, its reason.
  function valasz(doc) {
    const v = $('verdict');
    v.className = 'verdikt ' + (doc.follows ? 'jo' : 'rossz');
    v.appendChild(elem('span', '', doc.follows ? 'következik'
                                               : 'nem következik'));
    angolul(v, doc.follows ? '(follows)' : '(does not follow)');
    $('reason').textContent = doc.reason_text;
    // The proof by Armstrong's axioms, folded under its title, in the
    // counterexample's place (a goal that follows has none).
    const b = doc.proof_text;
    if (b && b.lines.length) {
      const lepesek = elem('details', 'fedes-lepesei bizonyitas');
      lepesek.appendChild(elem('summary', '', b.title));
      const ol = elem('ol', 'sorszamozott');
      for (const s of b.lines) ol.appendChild(elem('li', '', s));
      lepesek.appendChild(ol);
      $('counterexample').appendChild(lepesek);
    }
  }

  function itelet(doc) {
    if (doc.closure) {
      Elemzes.lezaras(doc);
      return;
    }
    if (doc.normalize) {
      Elemzes.javaslat(doc);
      return;
    }
    if (doc.goal) {
      valasz(doc);
      return;
    }
    const v = $('verdict');
    v.className = 'verdikt ' + (doc.lossless ? 'jo' : 'rossz');
    v.appendChild(elem('span', '', doc.verdict));
    angolul(v, doc.lossless ? '(lossless)' : '(not lossless)');
    // A chase that ends lossy: its counterexample is the reason, and the
    // final tableau read as r stands below it.
    $('reason').textContent = doc.reason_text;
  }

  function ellenpelda(doc) {
    const hely = $('counterexample');
    if (doc.closure) return;
    // Implication's two rows, when they fit a grid.
    const ket_sor = doc.counterexample_relation;
    if (ket_sor) {
      if (doc.columns <= 200) hely.appendChild(relacio(doc, ket_sor));
      return;
    }
    if (doc.goal) {
      if (!doc.follows && doc.final) {
        hely.appendChild(relacio(doc, doc.final));
      }
      return;
    }
    if (doc.lossless) return;
    if (!doc.counterexample_checked) return;
    if (doc.final) hely.appendChild(relacio(doc, doc.final));
    if (doc.join_text && doc.projections) hely.appendChild(vesztes(doc));
  }

  // The report's lines on preservation: a lost dependency, indented
  // there, an item of a list here.
  function megorzes(doc) {
    const hely = $('preservation');
    if (!doc.preservation_text) return;
    let ul = null;
    for (const sor of doc.preservation_text) {
      if (sor.startsWith('  ')) {
        if (!ul) ul = hely.appendChild(elem('ul'));
        ul.appendChild(elem('li', '', sor.trim()));
      } else {
        ul = null;
        hely.appendChild(elem('p', '', sor));
      }
    }
  }

  return {itelet, ellenpelda, megorzes};
})();
