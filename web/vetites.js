'use strict';
// The presentation view, for the projector: the tableau and the current
// step's sentence in large type over the whole screen, stepped with the
// arrow keys and a clicker's Page Up and Page Down. It shows what the page
// shows; the verdict only at the last step.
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
    // In real full screen the browser takes the first Escape to leave it:
    // the view closes with it.
    document.addEventListener('fullscreenchange', () => {
      if (!document.fullscreenElement && nyitva()) zar();
    });
  }

  // Full screen unless `kepernyo` is false: the browser grants it only to
  // a click, not to an address.
  function nyit(kepernyo) {
    const nezet = $('present-view');
    vissza = document.activeElement && document.activeElement !== document.body
        ? document.activeElement : $('present');
    nezet.hidden = false;
    for (const e of document.querySelectorAll('body > header, body > main')) e.inert = true;
    if (kepernyo !== false && nezet.requestFullscreen) {
      nezet.requestFullscreen().catch(() => {});
    }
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

  // The type is sized so that the tableau fills the box: up to three times
  // the view's own size, and down to a third of it for a wide one; a
  // tableau too large even then scrolls.
  function kitolti() {
    const doboz = $('present-box');
    const tabla = $('present-tableau');
    tabla.style.fontSize = '';
    const alap = parseFloat(getComputedStyle(tabla).fontSize);
    const arany = Math.min(doboz.clientWidth / tabla.offsetWidth,
                           doboz.clientHeight / tabla.offsetHeight);
    let meret = Math.max(1 / 3, Math.min(3, arany * 0.95));
    tabla.style.fontSize = meret * alap + 'px';
    // Borders and labels do not scale with the type: smaller again while
    // it overflows, three times at most.
    for (let i = 0; i < 3 && meret > 1 / 3; ++i) {
      const tul = Math.max(doboz.scrollWidth / doboz.clientWidth,
                           doboz.scrollHeight / doboz.clientHeight);
      if (tul <= 1) break;
      meret = Math.max(1 / 3, meret / tul * 0.97);
      tabla.style.fontSize = meret * alap + 'px';
    }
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
    // Before a class the answer waits for the last step.
    if (itelet && utolso) {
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
