'use strict';
// The tableau as the page shows it: the grid after k steps, with the cells
// that step k changed and the rows that agreed, and a step's sentence, as
// the text report words it.
const Racs = (() => {
  const {t, kitolt} = Szoveg;

  function elem(nev, osztaly, szoveg) {
    const e = document.createElement(nev);
    if (osztaly) e.className = osztaly;
    if (szoveg !== undefined) e.textContent = szoveg;
    return e;
  }

  // Sets `e`'s text, each arrow (-> and ->>) in a span that does not break.
  // A list of names may break after each comma, as a long closure or key
  // must on a phone.
  function nyilakkal(e, szoveg) {
    e.textContent = '';
    szoveg.split(/(->>?)/).forEach((r, i) => {
      if (!r) return;
      if (i % 2) {
        e.appendChild(elem('span', 'nyil', r));
        return;
      }
      r.split(',').forEach((resz, j) => {
        if (j) {
          e.appendChild(document.createTextNode(','));
          e.appendChild(document.createElement('wbr'));
        }
        if (resz) e.appendChild(document.createTextNode(resz));
      });
    });
    return e;
  }

  // A word that a line break at its hyphen would tear apart, a- from
  // szimbólum or X- from en: a single letter, a short word in capitals or
  // digits (UTF-8, 8859-2, BCNF-ben) or "all" before it. Kept whole in a
  // span that does not wrap, so that the text and its copy stay as written.
  const KOTOJELES = /(?<![\p{L}\p{N}_])(?:\p{L}|all|[\p{Lu}\p{N}+]{2,})-[\p{L}\p{N}]+/gu;
  const KOTOJEL_NELKUL = new Set(['SCRIPT', 'STYLE', 'TEXTAREA', 'INPUT',
                                  'TABLE', 'OL']);

  function kotojelek(gyoker) {
    const szuro = {acceptNode(n) {
      if (n.nodeType === 1) {
        return KOTOJEL_NELKUL.has(n.tagName) || n.classList.contains('nyil') ||
               n.classList.contains('cm-editor') ? NodeFilter.FILTER_REJECT
                                                  : NodeFilter.FILTER_SKIP;
      }
      return n.data.includes('-') ? NodeFilter.FILTER_ACCEPT
                                  : NodeFilter.FILTER_REJECT;
    }};
    const bejaro = document.createTreeWalker(
        gyoker, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT, szuro);
    const csomopontok = [];
    for (let n = bejaro.nextNode(); n; n = bejaro.nextNode()) csomopontok.push(n);
    for (const n of csomopontok) {
      const szoveg = n.data;
      const talalatok = [...szoveg.matchAll(KOTOJELES)];
      if (!talalatok.length) continue;
      const darabok = document.createDocumentFragment();
      let honnan = 0;
      for (const m of talalatok) {
        if (m.index > honnan) {
          darabok.appendChild(document.createTextNode(szoveg.slice(honnan, m.index)));
        }
        darabok.appendChild(elem('span', 'nyil', m[0]));
        honnan = m.index + m[0].length;
      }
      if (honnan < szoveg.length) {
        darabok.appendChild(document.createTextNode(szoveg.slice(honnan)));
      }
      n.parentNode.replaceChild(darabok, n);
    }
  }

  // Each name's place in the order that lists meant for reading take
  // (A2 before A10), from the document shown; empty where the columns'
  // own order reads so.
  let hely = new Map();
  function sorrend(doc) {
    const o = doc.reading_order;
    hely = new Map(o ? o.map((p, i) => [doc.attributes[p - 1], i]) : []);
  }

  function sorban(lista) {
    if (!hely.size) return lista;
    const h = (nev) => (hely.has(nev) ? hely.get(nev) : -1);
    return lista.slice().sort((x, y) => h(x) - h(y));
  }

  function nevek(lista) {
    return sorban(lista).join(',');
  }

  // For an MVD: whether each column is on its left or right side.
  function sajat(doc, d) {
    const benne = new Set([...d.left, ...d.right]);
    return doc.attributes.map((nev) => benne.has(nev));
  }

  // For a join: the row each column comes from, the first of the JD's
  // components that holds it deciding.
  function honnan(doc, d, l) {
    const ki = doc.attributes.map(() => 0);
    for (let i = d.components.length; i-- > 0;) {
      for (const nev of d.components[i]) {
        ki[doc.attributes.indexOf(nev)] = l.rows[i];
      }
    }
    return ki;
  }

  // The tableau after `k` steps, the cells that step k changed, and the row
  // it added.
  function allapot(doc, k) {
    const racs = doc.initial.map((sor) => sor.slice());
    const oszlop = new Map(doc.attributes.map((nev, p) => [nev, p]));
    let valtozott = [];
    let uj = 0;
    for (let i = 0; i < k; ++i) {
      const l = doc.steps[i];
      if (i === k - 1) valtozott = [];
      if (l.kind === 'join') {
        const h = honnan(doc, doc.dependencies[l.dependency - 1], l);
        racs.push(h.map((r, p) => racs[r - 1][p]));
        if (i === k - 1) {
          uj = l.row;
          h.forEach((_, p) => valtozott.push((l.row - 1) * doc.columns + p));
        }
        continue;
      }
      if (l.kind === 'add') {
        const s = sajat(doc, doc.dependencies[l.dependency - 1]);
        const [elso, masik] = l.rows.map((r) => racs[r - 1]);
        racs.push(s.map((benne, p) => (benne ? elso : masik)[p]));
        if (i === k - 1) {
          uj = l.row;
          s.forEach((_, p) => valtozott.push((l.row - 1) * doc.columns + p));
        }
        continue;
      }
      const p = oszlop.get(l.column);
      racs.forEach((sor, r) => {
        if (sor[p] !== l.from) return;
        sor[p] = l.to;
        if (i === k - 1) valtozott.push(r * doc.columns + p);
      });
    }
    return {racs, valtozott: new Set(valtozott), uj};
  }

  // The columns of the dependency's left side, as a set of indexes.
  function balOszlopai(doc, l) {
    if (!l) return new Set();
    const d = doc.dependencies[l.dependency - 1];
    if (!d.left) return new Set();  // a join has no left side
    return new Set(doc.attributes.flatMap((nev, p) => (d.left.includes(nev)
                                                           ? [p] : [])));
  }

  // Rows past the initial ones are added rows, labelled with a '+'. The
  // cells the step changed and the left-hand cells of the two agreeing
  // rows carry data-role "changed" and "agree", and say so to a screen
  // reader.
  function racsTabla(doc, racs, valtozott, egyezok, komponensek, uj, bal) {
    const tabla = document.createDocumentFragment();
    const fej = elem('tr');
    const sarok = elem('th');
    sarok.scope = 'col';
    sarok.appendChild(elem('span', 'rejtett', t('Row')));
    fej.appendChild(sarok);
    for (const nev of doc.attributes) {
      const th = elem('th', '', nev);
      th.scope = 'col';
      fej.appendChild(th);
    }
    const thead = elem('thead');
    thead.appendChild(fej);
    tabla.appendChild(thead);
    const tbody = elem('tbody');
    const jelzo = (td, szerep, szo) => {
      td.dataset.role = szerep;
      td.appendChild(elem('span', 'rejtett', ' (' + szo + ')'));
    };
    racs.forEach((sor, r) => {
      const tr = elem('tr');
      const egyezo = egyezok.includes(r + 1);
      if (egyezo) tr.classList.add('egyezo');
      if (sor.every((s) => s[0] === 'a')) tr.classList.add('tiszta');
      if (uj === r + 1) tr.classList.add('uj');
      // The label is short, so that no column hides beneath it: the row's
      // number; its component is the tooltip, and read out after it.
      const th = elem('th', '', String(r + 1) +
                      (doc.initial && r >= doc.initial.length ? ' +' : ''));
      th.scope = 'row';
      if (komponensek && r < komponensek.length) {
        th.title = komponensek[r];
        th.appendChild(elem('span', 'rejtett', ' (' + komponensek[r] + ')'));
      }
      tr.appendChild(th);
      sor.forEach((s, p) => {
        const td = elem('td', s[0] === 'a' ? 'a' : 'b', s);
        if (valtozott.has(r * doc.columns + p)) {
          jelzo(td, 'changed', t('changed'));
        } else if (egyezo && bal && bal.has(p)) {
          jelzo(td, 'agree', t('agrees'));
        }
        tr.appendChild(td);
      });
      tbody.appendChild(tr);
    });
    tabla.appendChild(tbody);
    return tabla;
  }

  // Scrolls the box, never the page, so that the step's marked cells are in
  // view beside its sticky header and row labels: all of them where they
  // fit, else the changed ones; and none is even partly beneath the header
  // or the labels. With `kicsinyit`, marked cells too far apart to share
  // the view are brought together by smaller type, down to three quarters;
  // where even that is too little, the type stays as it was.
  function gorget(doboz, cellak, kicsinyit = false) {
    const tabla = doboz.querySelector('table');
    if (kicsinyit && tabla) tabla.style.fontSize = '';
    if (!cellak.length) return;
    if (kicsinyit) {
      const kell = () => {
        const szelek = cellak.map((c) => c.getBoundingClientRect());
        return Math.max(...szelek.map((r) => r.right)) -
               Math.min(...szelek.map((r) => r.left)) +
               doboz.querySelector('tbody th').offsetWidth;
      };
      // Borders do not scale with the type: measured again, three times
      // at most.
      const alap = parseFloat(getComputedStyle(tabla).fontSize);
      let arany = 1;
      let fer = kell() <= doboz.clientWidth;
      for (let i = 0; i < 3 && !fer && arany > 0.75; ++i) {
        arany = Math.max(0.75, arany * doboz.clientWidth / kell() * 0.97);
        tabla.style.fontSize = arany * alap + 'px';
        fer = kell() <= doboz.clientWidth;
      }
      if (!fer) tabla.style.fontSize = '';
    }
    const d = doboz.getBoundingClientRect();
    const fej = doboz.querySelector('thead').offsetHeight;
    const cimke = doboz.querySelector('tbody th').offsetWidth;
    const x = [];
    const y = [];
    for (const c of cellak) {
      const r = c.getBoundingClientRect();
      const valtozott = c.dataset.role === 'changed';
      const bal = r.left - d.left - doboz.clientLeft + doboz.scrollLeft;
      const fent = r.top - d.top - doboz.clientTop + doboz.scrollTop;
      x.push({a: bal, b: bal + r.width, valtozott});
      y.push({a: fent, b: fent + r.height, valtozott});
    }
    doboz.scrollLeft = tengely(doboz.scrollLeft, doboz.clientWidth, cimke, x,
                               doboz.scrollWidth);
    doboz.scrollTop = tengely(doboz.scrollTop, doboz.clientHeight, fej, y,
                              doboz.scrollHeight);
  }

  // One axis of it: the scroll position for a view of `n` whose first
  // `fed` are covered, over content of `hossz`. The candidates put some
  // cell's edge at an edge of the view; the best shows every changed cell,
  // leaves no cell straddling the covered part, shows the most cells, and
  // moves least.
  function tengely(most, n, fed, cellak, hossz) {
    const hatar = (p) => Math.max(0, Math.min(hossz - n, p));
    const jeloltek = [most];
    for (const c of cellak) jeloltek.push(c.a - fed, c.b - n, c.b);
    let legjobb = most;
    let pont = null;
    for (const j of jeloltek.map(hatar)) {
      const latszik = (c) => c.a >= j + fed - 0.5 && c.b <= j + n + 0.5;
      const alatta = (c) => c.b > j + 0.5 && c.a < j + fed - 0.5;
      const p = [cellak.every((c) => !c.valtozott || latszik(c)) ? 1 : 0,
                 cellak.some(alatta) ? 0 : 1,
                 cellak.filter(latszik).length, -Math.abs(j - most)];
      const i = pont ? p.findIndex((v, k) => v !== pont[k]) : -1;
      if (!pont || (i >= 0 && p[i] > pont[i])) {
        legjobb = j;
        pont = p;
      }
    }
    return legjobb;
  }

  // A printed page holds this many characters of a grid's line.
  const NYOMTATOTT_SOR = 90;

  // The tableau for print: cut into groups of columns that fit the page,
  // each a table of its own with the row labels repeated, under `cim`
  // (with the group's columns when there is more than one). The heading
  // keeps with its first table.
  function nyomtatott(doc, racs, cim, osztaly = '') {
    const hely = document.createDocumentFragment();
    const szeles = Math.max(3, ...doc.attributes.map((n) => n.length),
                            ...racs.map((sor) => Math.max(...sor.map((x) => x.length))));
    const cimke = String(racs.length).length + 2;
    const csoport = Math.max(1, Math.floor((NYOMTATOTT_SOR - cimke) / (szeles + 2)));
    for (let i = 0; i < doc.attributes.length; i += csoport) {
      const j = Math.min(doc.attributes.length, i + csoport);
      const resz = {...doc, attributes: doc.attributes.slice(i, j), columns: j - i};
      const tomb = elem('div', 'nyomtatott-tomb ' + osztaly);
      if (i === 0 || cim) {
        tomb.appendChild(elem('h3', '', j - i === doc.attributes.length ? cim
            : kitolt(t('{1} (columns {2}–{3} of {4})'), cim, i + 1, j,
                     doc.attributes.length)));
      }
      const tab = elem('table');
      tab.appendChild(racsTabla(resz, racs.map((sor) => sor.slice(i, j)),
                                new Set(), [], null, 0));
      tomb.appendChild(tab);
      hely.appendChild(tomb);
    }
    return hely;
  }

  return {elem, nyilakkal, kotojelek, nevek, sorrend, sorban, nyomtatott, gorget, allapot, racsTabla, balOszlopai};
})();
