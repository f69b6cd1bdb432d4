'use strict';
// The rest of the exercise as the page shows it, from the JSON document:
// the keys, the minimal cover and each component's normal form, as the
// text report words them; and the answer of the closure task.
const Elemzes = (() => {
  const {t, kitolt} = Szoveg;
  const {elem, nevek} = Racs;

  const fd = (f, nyil) => nevek(f.left) + (nyil || '->') + nevek(f.right);
  const felsorol = (lista, szoveg) =>
      lista.length ? lista.map(szoveg).join('; ') : t('none');
  const kulcsok = (lista, teljes) =>
      (teljes ? t('Keys: ')
              : kitolt(t('Keys (the first {1}; there are more): '), lista.length)) +
      felsorol(lista, nevek);

  function sertes(c, r) {
    const v = c.violation;
    const f = fd(v, v.kind === 'mvd' ? '->>' : '->');
    if (v.form === '2NF') {
      return kitolt(t('2NF fails: {1} holds in {2}, {3} is a proper part of ' +
                      'the key {4}, and {5} is not prime.'),
                    f, r, nevek(v.left), nevek(v.key), nevek(v.right));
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
    if (doc.analysis_skipped) {
      p(doc.analysis_skipped === 'too_many_attributes'
          ? kitolt(t('Keys and normal forms: not analysed: the schema has ' +
                     'more than {1} attributes.'), doc.multivalued ? 16 : 64)
          : kitolt(t('Keys and normal forms: not analysed: there are more ' +
                     'than {1} functional dependencies.'), 4096));
      return;
    }
    hely.appendChild(elem('h3', '', t('Keys and normal forms')));
    p(kulcsok(doc.keys, doc.keys_complete));
    p(t('Minimal cover:') + ' ' + felsorol(doc.minimal_cover, (f) => fd(f)));
    if (!doc.normal_forms) {
      p(kitolt(t('Normal forms: not analysed: there are more than {1} ' +
                 'components.'), 200));
      return;
    }
    const csucs = doc.multivalued ? '4NF' : 'BCNF';
    const alacsony = [];
    let mind = true;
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
                      : t('Every component analysed is in {1}.'), csucs));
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
      hely.textContent = t('The two-row chase would not fit a grid: the ' +
                           'dependency basis gives the closure, and no step ' +
                           'is shown.');
      return;
    }
    hely.appendChild(elem('p', '', t('Closure steps:')));
    const ol = elem('ol', 'lezaras-lepesek');
    for (const l of doc.closure_steps) {
      const d = doc.dependencies[l.dependency - 1];
      ol.appendChild(elem('li', '', d.kind === 'mvd'
          ? kitolt(t('{1}: a new row, no column added'), d.text)
          : l.added.length
              ? kitolt(t('{1}: adds {2}'), d.text, nevek(l.added))
              : kitolt(t('{1}: no column added'), d.text)));
    }
    if (!doc.closure_steps.length) ol.appendChild(elem('li', '', t('none')));
    hely.appendChild(ol);
  }

  const $ = (id) => document.getElementById(id);
  return {mutat, lezaras};
})();
