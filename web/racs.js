'use strict';
// The tableau as the page shows it: the grid after k steps, with the cells
// that step k changed and the rows that agreed, and a step's sentence, as
// the text report words it.
const Racs = (() => {
  const {t, kitolt} = Szoveg;
  const LEGHOSSZABB_IDEZETT = 120;  // as in the text report

  function elem(nev, osztaly, szoveg) {
    const e = document.createElement(nev);
    if (osztaly) e.className = osztaly;
    if (szoveg !== undefined) e.textContent = szoveg;
    return e;
  }

  function nevek(lista) {
    return lista.join(',');
  }

  function lepesMondat(doc, l) {
    const d = doc.dependencies[l.dependency - 1];
    const cim = d.length <= LEGHOSSZABB_IDEZETT
                    ? d.text
                    : kitolt(t('dependency {1}'), l.dependency);
    const bal = [...new Set(d.left)];
    return kitolt(t('{1}: rows {2}, {3} agree on {4}; {5}: {6} -> {7}'), cim,
                  l.rows[0], l.rows[1], nevek(bal), l.column, l.from, l.to);
  }

  // The tableau after `k` steps, and the cells that step k changed.
  function allapot(doc, k) {
    const racs = doc.initial.map((sor) => sor.slice());
    const oszlop = new Map(doc.attributes.map((nev, p) => [nev, p]));
    let valtozott = [];
    for (let i = 0; i < k; ++i) {
      const l = doc.steps[i];
      const p = oszlop.get(l.column);
      if (i === k - 1) valtozott = [];
      racs.forEach((sor, r) => {
        if (sor[p] !== l.from) return;
        sor[p] = l.to;
        if (i === k - 1) valtozott.push(r * doc.columns + p);
      });
    }
    return {racs, valtozott: new Set(valtozott)};
  }

  function racsTabla(doc, racs, valtozott, egyezok, cimkek) {
    const tabla = document.createDocumentFragment();
    const fej = elem('tr');
    fej.appendChild(elem('th', '', ''));
    for (const nev of doc.attributes) {
      const th = elem('th', '', nev);
      th.scope = 'col';
      fej.appendChild(th);
    }
    const thead = elem('thead');
    thead.appendChild(fej);
    tabla.appendChild(thead);
    const tbody = elem('tbody');
    racs.forEach((sor, r) => {
      const tr = elem('tr');
      if (egyezok.includes(r + 1)) tr.classList.add('egyezo');
      if (sor.every((s) => s[0] === 'a')) tr.classList.add('tiszta');
      const th = elem('th', '', cimkek ? cimkek[r] : String(r + 1));
      th.scope = 'row';
      tr.appendChild(th);
      sor.forEach((s, p) => {
        const td = elem('td', s[0] === 'a' ? 'a' : 'b', s);
        if (valtozott.has(r * doc.columns + p)) td.classList.add('valtozott');
        tr.appendChild(td);
      });
      tbody.appendChild(tr);
    });
    tabla.appendChild(tbody);
    return tabla;
  }

  return {elem, nevek, lepesMondat, allapot, racsTabla};
})();
