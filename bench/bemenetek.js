'use strict';
// Inputs for the page's benchmark and its browser tests: the reverse chain,
// many rows, and a large file with a small tableau.

// The reverse chain of n: components Xi,Xi+1 and their dependencies in the
// reverse order, so that each step enables the one after.
function lanc(n) {
  let s = '';
  for (let i = 0; i < n; ++i) s += `X${i},X${i + 1}\n`;
  s += '\n';
  for (let i = n - 1; i >= 0; --i) s += `X${i}->X${i + 1}\n`;
  return s;
}

// Components of three of `k` attributes (forty unless said), then
// dependencies: `size` bytes, one tableau row per 12 to 15 bytes.
function sokSor(size, k = 40) {
  let x = 7;
  const r = (n) => { x = (x * 1103515245 + 12345) % 2147483648; return (x >>> 16) % n; };
  const names = Array.from({length: k}, (_, i) => 'A' + i);
  const lines = [];
  let n = 0;
  while (n < size * 0.9) {
    const s = `${names[r(k)]},${names[r(k)]},${names[r(k)]}`;
    lines.push(s);
    n += s.length + 1;
  }
  lines.push('');
  while (n < size) {
    const s = `${names[r(k)]},${names[r(k)]}->${names[r(k)]}`;
    lines.push(s);
    n += s.length + 1;
  }
  return lines.join('\n') + '\n';
}

// Components of three of a hundred attributes whose names are 1000 bytes
// long: `size` bytes with a small tableau (7,000 rows for 20 MB).
function hosszuNevek(size) {
  const names = Array.from({length: 100},
                           (_, i) => 'N' + i + '_' + 'x'.repeat(1000));
  const lines = [];
  let n = 0;
  for (let k = 0; n < size - 3000; ++k) {
    const s = [0, 1, 2].map((j) => names[(k * 7 + j * 31) % 100]).join(',');
    lines.push(s);
    n += s.length + 1;
  }
  return lines.join('\n') + '\n\n' + names[0] + '->' + names[1] + '\n';
}

module.exports = {lanc, sokSor, hosszuNevek};
