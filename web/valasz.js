'use strict';
// The answer as the page shows it: the verdict with its reason, the
// counterexample, and dependency preservation, from the JSON document.
const Valasz = (() => {
  const $ = (id) => document.getElementById(id);
  const {t, kitolt} = Szoveg;
  const {elem, nevek, sorban, racsTabla} = Racs;

  // The verdict's English gloss, for English readers only.
  function angolul(v, szoveg) {
    if (Szoveg.nyelv() !== 'en') return;
    v.appendChild(document.createTextNode(' '));
    v.appendChild(elem('span', 'jelentes', szoveg));
  }

  // Names as the reports list them: the first 30, and how many in all.
  function roviden(lista) {
    return lista.length <= 30
        ? nevek(lista)
        : kitolt(t('{1}, ... ({2} in all)'), nevek(sorban(lista).slice(0, 30)),
                 lista.length);
  }

  // X->>Y as the reports write it; an empty X as the empty-set sign.
  function mvdSzoveg(f) {
    return (f.left.length ? roviden(f.left) : '\u2205') + '->>' +
           roviden(f.right);
  }

  // The reason of a verdict that implication gave.
  function elmeletiIndok(doc) {
    if (doc.lossless) {
      if (doc.join_tree_size === 0) {
        return t('One component holds every attribute.');
      }
      let lista = doc.join_tree.map(mvdSzoveg).join('; ');
      if (doc.join_tree_size > doc.join_tree.length) {
        lista += '; ' + kitolt(t('and {1} more'),
                               doc.join_tree_size - doc.join_tree.length);
      }
      if (doc.join_tree_from_splits) {
        return kitolt(t('The decomposition can be made by splitting one ' +
                        'component in two at a time, and the multivalued ' +
                        'dependency that justifies each split follows from ' +
                        'the dependencies: {1}.'), lista);
      }
      return kitolt(t('The decomposition is acyclic, and the multivalued ' +
                      'dependency of each edge of its join tree follows ' +
                      'from the dependencies: {1}.'), lista);
    }
    const f = doc.implied_mvd;
    const ket = doc.attributes.filter((nev) => f.left.includes(nev) ||
                                               f.right.includes(nev));
    return kitolt(t('Counterexample: every lossless decomposition into these ' +
                    'components satisfies {1}, which does not follow from the ' +
                    'dependencies. Let r be the relation of two rows that ' +
                    'differ exactly on {2}: r satisfies every dependency, yet ' +
                    'the natural join of r\'s projections onto the components ' +
                    'contains the tuple that takes {3} from row 1 and the rest ' +
                    'from row 2, which r does not contain (both checked).'),
                  mvdSzoveg(f), roviden(doc.differ_on), roviden(ket));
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

  // The answer to "does it follow?": the verdict word, its reason.
  function valasz(doc) {
    const v = $('verdict');
    v.className = 'verdikt ' + (doc.follows ? 'jo' : 'rossz');
    v.appendChild(elem('span', '', doc.follows ? 'következik'
                                               : 'nem következik'));
    angolul(v, doc.follows ? '(follows)' : '(does not follow)');
    const attr = doc.attributes;
    // A join goal has components in place of two sides.
    const g = doc.goal.kind === 'jd' ? {...doc.goal, left: [], right: []}
                                     : doc.goal;
    let indok = '';
    const balNevek = g.left.length
        ? roviden(attr.filter((nev) => g.left.includes(nev))) : '\u2205';
    if (doc.method === 'implication') {
      indok = doc.follows
          ? kitolt(t('The dependency basis of {1} shows that it follows.'),
                   balNevek)
          : kitolt(t('Counterexample: let r be the relation of two rows that ' +
                     'differ exactly on {1}, a block of the dependency basis ' +
                     'of {2}: r satisfies every dependency, yet not {3} (both ' +
                     'checked).'), roviden(doc.differ_on), balNevek, g.text);
    } else if (doc.trivial === 'right_within_left') {
      indok = t('The goal is trivial: its right side lies within its left side.');
    } else if (doc.trivial === 'one_component') {
      indok = t('The goal is trivial: one of its components holds every ' +
                'attribute.');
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
      indok = g.kind === 'jd'
          ? kitolt(t('Counterexample: read as a relation r, the final tableau ' +
                     'satisfies every dependency, yet not {1}: the join of ' +
                     'r\'s projections onto its components holds the all-a ' +
                     'row, which r lacks (both checked).'), g.text)
          : g.kind === 'mvd'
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
    const attr = doc.attributes;
    let indok;
    if (doc.method === 'implication') {
      indok = elmeletiIndok(doc);
    } else if (doc.lossless && doc.all_a_sources) {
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
    if (doc.final) hely.appendChild(relacio(doc, doc.final));
  }

  function megorzes(doc) {
    const hely = $('preservation');
    if (doc.goal || doc.closure) return;
    const m = doc.preservation;
    const mvd = doc.multivalued;
    if (m.preserved === null) {
      hely.appendChild(elem('p', '',
          t('Dependency preservation is not tested: the input is too large.')));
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
    if (doc.dependencies.some((d) => d.kind === 'jd')) {
      hely.appendChild(elem('p', '',
          t('Multivalued and join dependencies are not part of this test.')));
    } else if (mvd) {
      hely.appendChild(elem('p', '',
          t('Multivalued dependencies are not part of this test.')));
    }
  }

  return {itelet, ellenpelda, megorzes};
})();
