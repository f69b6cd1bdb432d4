'use strict';
// The rest of the exercise as the page shows it, from the JSON document:
// the keys, the minimal cover and each component's normal form, in the
// library's sentences; and the answer of the closure task.
const Elemzes = (() => {
  const {t, kitolt} = Szoveg;
  const {nevek} = Racs;
  // Text with its arrows kept whole, so that A->B never breaks at the '-'.
  const elem = (nev, osztaly, szoveg) => szoveg === undefined
      ? Racs.elem(nev, osztaly)
      : Racs.nyilakkal(Racs.elem(nev, osztaly), szoveg);

  // The analysis in the library's own sentences (`analysis_text`, in the
  // page's language), laid out as a list of the components.
  function mutat(doc) {
    const hely = $('analysis');
    hely.textContent = '';
    const a = doc.analysis_text;
    if (!a) return;
    const p = (szoveg) => hely.appendChild(elem('p', '', szoveg));
    if (a.not_analysed) {
      p(a.not_analysed);
      return;
    }
    hely.appendChild(elem('h3', '', t('Keys and normal forms')));
    p(a.keys);
    p(a.cover_title + ' ' + a.cover.join('; '));
    if (a.mvds_title) p(a.mvds_title + ' ' + a.mvds.join('; '));
    if (a.components_not_analysed) {
      p(a.components_not_analysed);
      return;
    }
    // Under a proposal the components are the proposal's, not the input's.
    if (a.proposal_heading) hely.appendChild(elem('h3', '', a.proposal_heading));
    const ul = elem('ul', 'komponensek');
    for (const c of a.components) {
      const li = elem('li');
      li.appendChild(elem('strong', '', c.name));
      for (const sor of [c.not_analysed, c.projection, c.keys, c.form,
                         c.violation]) {
        if (sor) li.appendChild(elem('div', '', sor));
      }
      ul.appendChild(li);
    }
    hely.appendChild(ul);
    for (const z of a.closing) p(z);
  }

  // The closure task: X+ as the verdict, the steps that added to it as the
  // reason.
  function lezaras(doc) {
    const v = $('verdict');
    v.className = 'verdikt jo';
    v.appendChild(elem('span', '', kitolt(t('Closure: {{1}}+ = {{2}}'),
                                          nevek(doc.closure_of),
                                          nevek(doc.closure))));
    const hely = $('reason');
    if (!doc.closure_steps) {
      hely.textContent = t('The two-row chase would grow too large to show ' +
                           'its steps: the dependency basis gives the closure.');
      return;
    }
    hely.appendChild(elem('p', '', t('Closure steps:')));
    const ol = elem('ol', 'lezaras-lepesek');
    // A step of an MVD or a JD adds a row to the two-row tableau, never a
    // column to X+: such steps are said once, not listed.
    let sorok = false;
    for (const l of doc.closure_steps) {
      const d = doc.dependencies[l.dependency - 1];
      if (d.kind === 'mvd' || d.kind === 'jd') {
        sorok = true;
        continue;
      }
      ol.appendChild(elem('li', '', l.added.length
          ? kitolt(t('{1}: adds {2}'), d.text, nevek(l.added))
          : kitolt(t('{1}: no column added'), d.text)));
    }
    if (!ol.childNodes.length) ol.appendChild(elem('li', '', t('none')));
    hely.appendChild(ol);
    if (sorok) {
      hely.appendChild(elem('p', '', t(
          'The multivalued and join dependencies add rows to the two-row ' +
          'tableau, never columns to the closure: their steps are not ' +
          'listed.')));
    }
  }

  const FORMAK = {'3nf': '3NF', 'bcnf': 'BCNF', '4nf': '4NF'};
  const halmaz = (nevlista) => '{' + nevek(nevlista) + '}';
  const bal = (nevlista) => nevlista.length ? nevek(nevlista) : '\u2205';

  // The normalizing task: the check as the verdict; the derivation, the
  // proposal and the button that makes it the exercise as the reason.
  function javaslat(doc) {
    const forma = FORMAK[doc.normalize];
    const v = $('verdict');
    v.className = 'verdikt jo';
    v.appendChild(elem('span', '', kitolt(
        doc.normalize === '3nf'
            ? t('Checked: the proposal is lossless, every component is in ' +
                '{1}, and every functional dependency is preserved.')
            : t('Checked: the proposal is lossless, and every component is ' +
                'in {1}.'),
        forma)));
    const hely = $('reason');
    hely.appendChild(elem('h3', '', kitolt(
        t('Decomposition of the schema into {1}'), forma)));
    hely.appendChild(elem('p', '', t('Derivation:')));
    const ol = elem('ol', 'lezaras-lepesek');
    for (const l of doc.derivation) {
      ol.appendChild(elem('li', '', l.group
          ? kitolt(t('The FDs of the minimal cover with the left side {1} ' +
                     'give the component {2}.'),
                   bal(l.group.left), halmaz(l.group.left.concat(l.group.right)
                       .sort((x, y) => doc.attributes.indexOf(x) -
                                       doc.attributes.indexOf(y))))
          : l.key
              ? kitolt(t('No component holds a key of the schema, so the key ' +
                         '{1} is added.'), halmaz(l.key))
              : kitolt(t('In {1}, {2} breaks {3}: {4} is not a superkey of ' +
                         'it. It is split into {5} and {6}.'),
                       halmaz(l.component),
                       bal(l.left) + (l.kind === 'mvd' ? '->>' : '->') +
                           nevek(l.right),
                       forma, bal(l.left), halmaz(l.parts[0]),
                       halmaz(l.parts[1]))));
    }
    if (!doc.derivation.length) {
      ol.appendChild(elem('li', '', kitolt(
          t('The schema is in {1} already: it stays whole.'), forma)));
    }
    doc.dropped.forEach((d, i) => {
      ol.appendChild(elem('li', '', kitolt(
          doc.dropped_same[i]
              ? t('{1} is dropped: it is the same as another component.')
              : t('{1} is dropped: it lies within another component.'),
          halmaz(d))));
    });
    hely.appendChild(ol);
    hely.appendChild(elem('p', '', t('Proposal:')));
    const ul = elem('ol', 'lezaras-lepesek');
    for (const c of doc.decomposition) ul.appendChild(elem('li', '', nevek(c)));
    hely.appendChild(ul);
    hely.appendChild(elem('p', '', kitolt(
        t('Chase steps of the proposal: {1}.'), doc.step_count)));
    const gomb = elem('button', '', t('Step through the proposal\'s chase'));
    gomb.type = 'button';
    gomb.id = 'use-proposal';
    hely.appendChild(gomb);
  }

  const $ = (id) => document.getElementById(id);
  return {mutat, lezaras, javaslat};
})();
