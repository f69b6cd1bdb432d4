'use strict';
// The rest of the exercise as the page shows it, from the JSON document:
// the keys, the minimal cover and each component's normal form, in the
// library's sentences; and the answer of the closure task.
const Elemzes = (() => {
  const {t} = Szoveg;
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
    // The keys' steps and the cover's, each folded under its title.
    if (a.key_steps_title) {
      const lepesek = elem('details', 'fedes-lepesei kulcs-lepesei');
      lepesek.appendChild(elem('summary', '', a.key_steps_title));
      for (const l of a.key_steps) lepesek.appendChild(elem('p', '', l));
      const ul = elem('ul');
      for (const l of a.key_tries) ul.appendChild(elem('li', '', l));
      if (a.key_tries.length) lepesek.appendChild(ul);
      hely.appendChild(lepesek);
    }
    if (a.cover_steps_title) {
      const lepesek = elem('details', 'fedes-lepesei');
      lepesek.appendChild(elem('summary', '', a.cover_steps_title));
      if (a.cover_start) lepesek.appendChild(elem('p', '', a.cover_start));
      const ol = elem('ol');
      for (const l of a.cover_steps) ol.appendChild(elem('li', '', l));
      lepesek.appendChild(ol);
      hely.appendChild(lepesek);
    }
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

  // The report's lines as the page lays them out: a numbered line (or
  // the "none" of an empty list), indented there, is an item of a list here.
  function sorok(hely, lista) {
    let ol = null;
    for (const sor of lista) {
      if (sor.startsWith('  ')) {
        if (!ol) ol = hely.appendChild(elem('ol', 'lezaras-lepesek'));
        ol.appendChild(elem('li', '', sor.replace(/^ +(\d+\. )?/, '')));
      } else {
        ol = null;
        hely.appendChild(elem('p', '', sor));
      }
    }
  }

  // The closure task: X+ as the verdict, the steps that added to it as the
  // reason.
  function lezaras(doc) {
    const v = $('verdict');
    v.className = 'verdikt jo';
    v.appendChild(elem('span', '', doc.closure_text.verdict));
    const hely = $('reason');
    const lista = doc.closure_text.lines;
    if (lista.some((sor) => sor.startsWith('  '))) {
      hely.appendChild(elem('p', '', t('Closure steps:')));
    }
    sorok(hely, lista);
  }

  // The normalizing task: the check as the verdict; the derivation, the
  // proposal and the button that makes it the exercise as the reason.
  function javaslat(doc) {
    const n = doc.normalize_text;
    const v = $('verdict');
    v.className = 'verdikt jo';
    v.appendChild(elem('span', '', n.verdict));
    const hely = $('reason');
    hely.appendChild(elem('h3', '', n.heading));
    hely.appendChild(elem('p', '', t('Derivation:')));
    sorok(hely, n.derivation);
    hely.appendChild(elem('p', '', t('Proposal:')));
    sorok(hely, n.proposal.map((c) => '  ' + c));
    hely.appendChild(elem('p', '', n.steps));
    const gomb = elem('button', '', t('Step through the proposal\'s chase'));
    gomb.type = 'button';
    gomb.id = 'use-proposal';
    hely.appendChild(gomb);
  }

  const $ = (id) => document.getElementById(id);
  return {mutat, lezaras, javaslat};
})();
