'use strict';
// An exercise in the page's address: the fragment holds the input's bytes
// (base64url), and the task and the goal of an implication question, so
// that any bytes survive and nothing leaves the machine.
const Megosztas = (() => {
  // '#in=...' or '#in=...&task=implies&goal=...'.
  function resz({bajtok, feladat, cel}) {
    let f = 'in=' + Kodolo.base64url(bajtok);
    if (feladat === 'implies') {
      f += '&task=implies&goal=' + Kodolo.base64url(new TextEncoder().encode(cel));
    }
    return '#' + f;
  }

  // {bajtok, feladat, cel}, or null when the fragment holds no exercise.
  function olvas(hash) {
    const p = new URLSearchParams(hash.replace(/^#/, ''));
    if (!p.has('in')) return null;
    try {
      const ki = {bajtok: Kodolo.base64Bajtok(p.get('in')), feladat: 'lossless', cel: null};
      if (p.get('task') === 'implies') {
        ki.feladat = 'implies';
        ki.cel = new TextDecoder().decode(Kodolo.base64Bajtok(p.get('goal') || ''));
      }
      return ki;
    } catch (e) {
      return null;  // not base64: an address cut short
    }
  }

  return {resz, olvas};
})();
