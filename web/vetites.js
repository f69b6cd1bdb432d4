'use strict';
// The presentation view, for the projector: the tableau and the current
// step's sentence in large type over the whole screen, stepped with the
// arrow keys and a clicker's Page Up and Page Down. It shows what the page
// shows; the verdict only where the page would show it.
const Vetites = (() => {
  const $ = (id) => document.getElementById(id);
  let lepo = null;  // (k) => void: the page's own step
  let aktualis = null;  // () => the step shown
  let vissza = null;  // where the focus goes back to

  function nyitva() {
    return !$('present-view').hidden;
  }

  // `lep(k)` shows step k; `lepes()` is the step shown.
  function beallit(lep, lepes) {
    lepo = lep;
    aktualis = lepes;
    const nezet = $('present-view');
    $('present-prev').addEventListener('click', () => lep(lepes() - 1));
    $('present-next').addEventListener('click', () => lep(lepes() + 1));
    $('present-close').addEventListener('click', zar);
    nezet.addEventListener('keydown', (e) => {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      if (e.key === 'Escape') {
        e.preventDefault();
        zar();
        return;
      }
      const uj = {ArrowRight: 1, ArrowDown: 1, PageDown: 1,
                  ArrowLeft: -1, ArrowUp: -1, PageUp: -1}[e.key];
      if (uj) {
        e.preventDefault();
        lep(lepes() + uj);
      } else if (e.key === 'Home' || e.key === 'End') {
        e.preventDefault();
        lep(e.key === 'Home' ? 0 : Infinity);
      }
    });
    new ResizeObserver(() => nyitva() && gorget()).observe($('present-box'));
  }

  function nyit() {
    const nezet = $('present-view');
    vissza = document.activeElement && document.activeElement !== document.body
        ? document.activeElement : $('present');
    nezet.hidden = false;
    for (const e of document.querySelectorAll('body > header, body > main')) e.inert = true;
    if (nezet.requestFullscreen) nezet.requestFullscreen().catch(() => {});
    nezet.focus();
    lepo(aktualis());
  }

  function zar() {
    if (!nyitva()) return;
    $('present-view').hidden = true;
    for (const e of document.querySelectorAll('body > header, body > main')) e.inert = false;
    const zaras = () => { if (vissza) vissza.focus(); };
    zaras();
    // Leaving full screen may move the focus once more.
    if (document.fullscreenElement) document.exitFullscreen().then(zaras, zaras);
  }

  // The type grows until the tableau fills the box, up to three times the
  // view's own size; a tableau too large for it at that size scrolls.
  function kitolti() {
    const doboz = $('present-box');
    const tabla = $('present-tableau');
    tabla.style.fontSize = '';
    const alap = parseFloat(getComputedStyle(tabla).fontSize);
    const arany = Math.min(doboz.clientWidth / tabla.offsetWidth,
                           doboz.clientHeight / tabla.offsetHeight);
    if (arany > 1) tabla.style.fontSize = Math.min(3, arany * 0.95) * alap + 'px';
  }

  function gorget() {
    kitolti();
    const hely = $('present-tableau');
    Racs.gorget($('present-box'), [...hely.querySelectorAll('td[data-role="agree"]'),
                                   ...hely.querySelectorAll('td[data-role="changed"]')]);
  }

  // Draws the step shown: `racs` the page's grid, `mondat` its sentence,
  // `szam` the count, `itelet` the verdict's element or null while hidden.
  function frissit(racs, mondat, szam, itelet, elso, utolso) {
    if (!nyitva()) return;
    const hely = $('present-tableau');
    hely.textContent = '';
    for (const c of racs.childNodes) hely.appendChild(c.cloneNode(true));
    Racs.nyilakkal($('present-text'), mondat);
    $('present-count').textContent = szam;
    const v = $('present-verdict');
    v.textContent = '';
    v.className = 'verdikt';
    if (itelet) {
      v.className = itelet.className;
      for (const c of itelet.childNodes) v.appendChild(c.cloneNode(true));
    } else {
      v.textContent = Szoveg.t('The answer is hidden until the last step.');
    }
    $('present-prev').disabled = elso;
    $('present-next').disabled = utolso;
    gorget();
  }

  return {beallit, nyit, zar, frissit, nyitva};
})();
