'use strict';
// An exercise in the page's address: the fragment holds the input's bytes
// (base64url), and the task and the goal of an implication question, so
// that any bytes survive and nothing leaves the machine; and copying it.
const Megosztas = (() => {
  // '#in=...', '#in=...&task=implies&goal=...' or
  // '#in=...&task=closure&goal=...'.
  function resz({bajtok, feladat, cel}) {
    let f = 'in=' + Kodolo.base64url(bajtok);
    if (feladat === 'implies' || feladat === 'closure') {
      f += '&task=' + feladat + '&goal=' +
           Kodolo.base64url(new TextEncoder().encode(cel));
    }
    return '#' + f;
  }

  // {bajtok, feladat, cel}, or null when the fragment holds no exercise.
  function olvas(hash) {
    const p = new URLSearchParams(hash.replace(/^#/, ''));
    if (!p.has('in')) return null;
    try {
      const ki = {bajtok: Kodolo.base64Bajtok(p.get('in')), feladat: 'lossless', cel: null};
      if (p.get('task') === 'implies' || p.get('task') === 'closure') {
        ki.feladat = p.get('task');
        ki.cel = new TextDecoder().decode(Kodolo.base64Bajtok(p.get('goal') || ''));
      }
      return ki;
    } catch (e) {
      return null;  // not base64: an address cut short
    }
  }

  // An input larger than this gets no link: addresses are kept shorter.
  const MEGOSZTHATO = 256 << 10;

  // The checked exercise goes into the address, so that it is a link.
  function cimbe(feladvany) {
    if (feladvany.bajtok.length > MEGOSZTHATO) return false;
    const r = resz(feladvany);
    if (r === location.hash) return true;
    try {
      history.replaceState(null, '', r);
    } catch (e) {
      location.replace(r);  // where file: pages may not replace state
    }
    return true;
  }

  // Copies the link, and says in `hely` whether it could.
  async function masol(feladvany, hely) {
    const {t} = Szoveg;
    if (!cimbe(feladvany)) {
      hely.textContent = t('The input is too large for a link.');
      return;
    }
    const link = location.href;
    let sikerult = false;
    try {
      await navigator.clipboard.writeText(link);
      sikerult = true;
    } catch (e) {
      const ta = document.createElement('textarea');
      ta.value = link;
      document.body.appendChild(ta);
      ta.select();
      try {
        sikerult = document.execCommand('copy');
      } catch (e2) { /* left to the address bar */ }
      ta.remove();
    }
    hely.textContent = sikerult ? t('The link is copied.')
                                : t('Copy the link from the address bar.');
  }

  return {resz, olvas, cimbe, masol};
})();
