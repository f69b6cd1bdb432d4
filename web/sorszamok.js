'use strict';
// The line numbers beside the input: only those in view are drawn, so the
// gutter costs the same for ten lines as for a million. A line can be
// marked as the refused one, or as the dependency of the step shown.
const Sorszamok = (() => {
  let sorok = 1;
  const jelolt = {hibas: 0, lepes: 0};

  function szamol(szoveg) {
    let n = 1;
    for (let i = szoveg.indexOf('\n'); i >= 0; i = szoveg.indexOf('\n', i + 1)) {
      ++n;
    }
    return n;
  }

  function sormagassag(input) {
    return parseFloat(getComputedStyle(input).lineHeight);
  }

  function rajzol(input, hely, belso) {
    const lh = sormagassag(input);
    const elso = Math.max(0, Math.floor(input.scrollTop / lh));
    const utolso = Math.min(sorok, elso + Math.ceil(input.clientHeight / lh) + 1);
    belso.textContent = '';
    for (let i = elso + 1; i <= utolso; ++i) {
      const d = document.createElement('div');
      if (i === jelolt.hibas) d.className = 'hibas-sor';
      else if (i === jelolt.lepes) d.className = 'lepes-sor';
      d.textContent = String(i);
      belso.appendChild(d);
    }
    belso.style.transform = `translateY(${elso * lh - input.scrollTop}px)`;
    hely.style.minWidth = (String(sorok).length + 1.5) + 'ch';
  }

  // Scrolls the input so that line `sor` is in view.
  function mutasd(input, sor) {
    const lh = sormagassag(input);
    const teteje = (sor - 1) * lh;
    if (teteje < input.scrollTop ||
        teteje + lh > input.scrollTop + input.clientHeight) {
      input.scrollTop = Math.max(0, teteje - input.clientHeight / 2);
    }
  }

  return {szamol, rajzol, mutasd, jelolt,
          allit: (n) => { sorok = n; }};
})();
