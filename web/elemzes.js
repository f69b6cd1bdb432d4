'use strict';
// The rest of the exercise as the page shows it, from the JSON document:
// the keys, the minimal cover and each component's normal form, as the
// text report words them; and the answer of the closure task.
const Elemzes = (() => {
  const {t, kitolt} = Szoveg;
  const {nevek} = Racs;
  // Text with its arrows kept whole, so that A->B never breaks at the '-'.
  const elem = (nev, osztaly, szoveg) => szoveg === undefined
      ? Racs.elem(nev, osztaly)
      : Racs.nyilakkal(Racs.elem(nev, osztaly), szoveg);

  const fd = (f, nyil) => nevek(f.left) + (nyil || '->') + nevek(f.right);
  const felsorol = (lista, szoveg) =>
      lista.length ? lista.map(szoveg).join('; ') : t('none');
  // A key as the set it is, {A,D}, so that two keys never read as one list
  // of names; the key of a schema without attributes is {}.
  const kulcs = (k) => '{' + (k.length ? nevek(k) : '') + '}';
  const kulcsok = (lista, teljes) =>
      (teljes ? t('Keys: ')
              : kitolt(t('Keys (the first {1}; there are more): '), lista.length)) +
      (lista.length ? lista.map(kulcs).join(', ') : t('none'));

  function sertes(c, r) {
    const v = c.violation;
    const f = fd(v, v.kind === 'mvd' ? '->>' : '->');
    if (v.form === '2NF') {
      return kitolt(t('2NF fails: {1} holds in {2}, {3} is a proper part of ' +
                      'the key {4}, and {5} is not prime.'),
                    f, r, nevek(v.left), kulcs(v.key), nevek(v.right));
    }
    if (v.form === '3NF') {
      return kitolt(t('3NF fails: {1} holds in {2}, {3} is not a superkey of ' +
                      'it, and {4} is not prime.'),
                    f, r, nevek(v.left), nevek(v.right));
    }
    return kitolt(t('{1} fails: {2} holds in {3}, and {4} is not a superkey ' +
                    'of it.'), v.form, f, r, nevek(v.left));
  }

  function mutat(doc) {
    const hely = $('analysis');
    hely.textContent = '';
    if (doc.goal || doc.closure) return;
    const p = (szoveg) => hely.appendChild(elem('p', '', szoveg));
    if (doc.analysis_skipped === 'join_dependencies') {
      p(t('Keys and normal forms are not analysed: the input has join ' +
          'dependencies.'));
      return;
    }
    if (doc.analysis_skipped) {
      p(doc.analysis_skipped === 'too_many_attributes'
          ? kitolt(t('Keys and normal forms are not analysed: the schema has ' +
                     'more than {1} attributes.'), doc.multivalued ? 16 : 64)
          : kitolt(t('Keys and normal forms are not analysed: there are more ' +
                     'than {1} functional dependencies.'), 4096));
      return;
    }
    hely.appendChild(elem('h3', '', t('Keys and normal forms')));
    p(kulcsok(doc.keys, doc.keys_complete));
    p(t('Minimal cover:') + ' ' + felsorol(doc.minimal_cover, (f) => fd(f)));
    if (!doc.normal_forms) {
      p(kitolt(t('Normal forms are not analysed: there are more than {1} ' +
                 'components.'), 200));
      return;
    }
    const csucs = doc.multivalued ? '4NF' : 'BCNF';
    const alacsony = [];
    let mind = true, egy = false;  // every component analysed, and one
    // Under a proposal the components are the proposal's, not the input's.
    if (doc.normalize) {
      hely.appendChild(elem('h3', '',
                            t('The proposal\'s components and their normal forms:')));
    }
    const ul = elem('ul', 'komponensek');
    for (const c of doc.normal_forms) {
      const li = elem('li');
      const r = 'R' + c.component + ' = {' + nevek(c.attributes) + '}';
      li.appendChild(elem('strong', '', r));
      const sor = (szoveg) => li.appendChild(elem('div', '', szoveg));
      if (!c.analysed) {
        sor(kitolt(t('Not analysed: it has more than {1} attributes.'), 16));
        mind = false;
      } else {
        egy = true;
        sor(t('Projected dependencies: ') + felsorol(c.projection, (f) => fd(f)));
        sor(kulcsok(c.keys, c.keys_complete));
        sor(kitolt(t('Normal form: {1}'), c.form));
        if (c.violation) {
          sor(sertes(c, r));
          alacsony.push(kitolt(t('R{1} only in {2}'), c.component, c.form));
        }
      }
      ul.appendChild(li);
    }
    hely.appendChild(ul);
    p(alacsony.length
        ? kitolt(t('Not every component is in {1}: {2}.'), csucs, alacsony.join(', '))
        : kitolt(mind ? t('Every component is in {1}.')
                 : egy ? t('Every component analysed is in {1}.')
                 : t('No component was analysed, so it is not known ' +
                     'whether they are in {1}.'), csucs));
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
