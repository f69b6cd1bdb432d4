'use strict';
// Text as the bytes the library reads: ISO 8859-2 where every character has
// a byte there (as felbontas's own files are), else UTF-8; and the way back.
const Kodolo = (() => {
  let latin2 = null;  // UTF-16 code unit -> byte, -1 where there is none

  function tabla() {
    if (!latin2) {
      const d = new TextDecoder('iso-8859-2');
      latin2 = new Int16Array(65536).fill(-1);
      for (let b = 0; b < 256; ++b) {
        latin2[d.decode(new Uint8Array([b])).charCodeAt(0)] = b;
      }
    }
    return latin2;
  }

  // The text in ISO 8859-2: a character without a byte there gives
  // `helyettes`, or, without one, null for the whole text. A character
  // beyond the first plane (two code units) has none and is one character.
  function latin2Bajtok(szoveg, helyettes) {
    const t = tabla();
    const ki = new Uint8Array(szoveg.length);
    let n = 0;
    for (let i = 0; i < szoveg.length; ++i) {
      const c = szoveg.charCodeAt(i);
      let b = t[c];
      if (b < 0) {
        if (helyettes === undefined) return null;
        b = helyettes;
        if (c >= 0xd800 && c < 0xdc00 && i + 1 < szoveg.length) {
          const d = szoveg.charCodeAt(i + 1);
          if (d >= 0xdc00 && d < 0xe000) ++i;
        }
      }
      ki[n++] = b;
    }
    return ki.subarray(0, n);
  }

  // {bajtok, utf8}: utf8 is set when the text needed UTF-8.
  function kodol(szoveg) {
    // ASCII is the same bytes in both, and the encoder is quicker at it.
    if (/^[\x00-\x7f]*$/.test(szoveg)) {
      return {bajtok: new TextEncoder().encode(szoveg), utf8: false};
    }
    const l = latin2Bajtok(szoveg);
    return l ? {bajtok: l, utf8: false}
             : {bajtok: new TextEncoder().encode(szoveg), utf8: true};
  }

  function utf8e(bajtok) {
    try {
      new TextDecoder('utf-8', {fatal: true}).decode(bajtok);
      return true;
    } catch (e) {
      return false;
    }
  }

  // Input bytes as text: UTF-8 if they are valid UTF-8, else ISO 8859-2.
  function szovegge(bajtok) {
    try {
      return new TextDecoder('utf-8', {fatal: true}).decode(bajtok);
    } catch (e) {
      return new TextDecoder('iso-8859-2').decode(bajtok);
    }
  }

  // Text encoded the way `minta` reads, so that its names match the
  // input's: UTF-8 for a UTF-8 input, else ISO 8859-2 ('?' where a
  // character has no byte there).
  function mintaSzerint(szoveg, minta) {
    return utf8e(minta) ? new TextEncoder().encode(szoveg)
                        : latin2Bajtok(szoveg, 0x3f);
  }

  // Base64 (standard or URL-safe, padded or not) to bytes, and bytes to
  // the URL-safe form without padding.
  function base64Bajtok(b64) {
    const s = atob(b64.replace(/-/g, '+').replace(/_/g, '/'));
    return Uint8Array.from(s, (c) => c.charCodeAt(0));
  }

  function base64url(bajtok) {
    let s = '';
    for (let i = 0; i < bajtok.length; i += 0x8000) {
      s += String.fromCharCode.apply(null, bajtok.subarray(i, i + 0x8000));
    }
    return btoa(s).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  return {kodol, szovegge, mintaSzerint, base64Bajtok, base64url};
})();
