'use strict';
// An exercise in the page's address: the fragment holds the input's bytes
// (base64url), the task, its goal and practice, so that any bytes survive
// and nothing leaves the machine; and copying it. A mark in front, the
// length and the CRC-32 of everything after it, tells a whole link from one
// that a mail client or a chat cut short.
const Megosztas = (() => {
  let crcTabla = null;

  function crc32(szoveg) {
    if (!crcTabla) {
      crcTabla = new Uint32Array(256);
      for (let n = 0; n < 256; ++n) {
        let c = n;
        for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        crcTabla[n] = c >>> 0;
      }
    }
    let c = 0xffffffff;
    for (let i = 0; i < szoveg.length; ++i) {
      c = crcTabla[(c ^ szoveg.charCodeAt(i)) & 0xff] ^ (c >>> 8);
    }
    return ((c ^ 0xffffffff) >>> 0).toString(16).padStart(8, '0');
  }

  // '#k=LENGTH.CRC&in=...[&task=implies|closure|normalize&goal=...]
  // [&practice=1]'; normalize's goal is the form.
  function resz({bajtok, feladat, cel, gyakorlas}) {
    let f = 'in=' + Kodolo.base64url(bajtok);
    if (['implies', 'closure', 'normalize'].includes(feladat)) {
      f += '&task=' + feladat + '&goal=' +
           Kodolo.base64url(new TextEncoder().encode(cel));
    }
    if (gyakorlas) f += '&practice=1';
    return '#k=' + f.length + '.' + crc32(f) + '&' + f;
  }

  // {feladvany: {bajtok, feladat, cel, gyakorlas}, ellenorzott}, or
  // {serult: true} for a damaged or cut link, or null when the fragment
  // holds no exercise. A link from before the mark is read unchecked.
  function olvas(hash) {
    const f = hash.replace(/^#/, '');
    const jel = /^k=(\d+)\.([0-9a-f]{8})&/.exec(f);
    let torzs = f;
    if (jel) {
      torzs = f.slice(jel[0].length);
      if (torzs.length !== Number(jel[1]) || crc32(torzs) !== jel[2]) {
        return {serult: true};
      }
    } else if (/^k=/.test(f)) {
      return {serult: true};
    }
    const p = new URLSearchParams(torzs);
    if (!p.has('in')) return jel ? {serult: true} : null;
    try {
      const ki = {bajtok: Kodolo.base64Bajtok(p.get('in')), feladat: 'lossless',
                  cel: null, gyakorlas: p.get('practice') === '1'};
      if (['implies', 'closure', 'normalize'].includes(p.get('task'))) {
        ki.feladat = p.get('task');
        ki.cel = new TextDecoder().decode(Kodolo.base64Bajtok(p.get('goal') || ''));
      }
      return {feladvany: ki, ellenorzott: Boolean(jel)};
    } catch (e) {
      return {serult: true};  // not base64: an old address cut short
    }
  }

  // An input larger than this gets no link: addresses are kept shorter.
  const MEGOSZTHATO = 256 << 10;

  // The fragment the page wrote last, which is no link opened.
  let irt = null;
  const sajat = (hash) => hash === irt || (irt === '' && hash === '');

  function cserel(uj) {
    irt = uj.startsWith('#') ? uj : '';
    try {
      history.replaceState(null, '', uj);
    } catch (e) {
      location.replace(uj.startsWith('#') ? uj : '#');  // file: pages may refuse
    }
  }

  // The exercise on screen goes into the address, so that it is a link;
  // one too large for a link clears it. Returns whether it is a link.
  function cimbe(feladvany) {
    if (feladvany.bajtok.length > MEGOSZTHATO) {
      if (location.hash) cserel(location.pathname + location.search);
      return false;
    }
    const r = resz(feladvany);
    if (r !== location.hash) cserel(r);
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

  return {resz, olvas, cimbe, masol, crc32, sajat};
})();
