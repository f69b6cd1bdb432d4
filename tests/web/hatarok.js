'use strict';
// The page at its limits: a worker whose memory has passed 2 GB, where the
// module's addresses read negative as signed numbers, and one that runs
// out of memory altogether.
const fs = require('fs');
const path = require('path');
const {hibak, egyezik, letoltes, futas, varj, begepel, celt_ir,
       axe_vizsgal} = require('./seged');
const {sokSor} = require('../../bench/bemenetek');

const PELDAK = path.join(__dirname, '..', '..', 'examples');

// Opens the page with its worker wrapped: before each run, the wrapper
// takes `ballaszt` from the module's memory (`magas`: 2 GB and every free
// block below, so that what the run allocates lies above 2 GB; `tele`:
// all it can get).
async function ballaszttal(browser, oldal, ballaszt) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument((mod) => {
    const Eredeti = window.Worker;
    window.Worker = class extends Eredeti {
      constructor(url, o) {
        const x = new XMLHttpRequest();
        x.open('GET', url, false);
        x.send();
        const elotte = `
          const valodi = onmessage;
          onmessage = async (e) => {
            const m = await modulKesz;
            const kap = (n) => m._malloc(n) >>> 0;
            if (${JSON.stringify(mod)} === 'magas') {
              kap(2048 << 20 >>> 0);
              while (kap(256) < 2 ** 31) { /* the free blocks below */ }
            } else {
              for (let n = 256 << 20; n >= 256; n >>= 1) while (kap(n)) {}
            }
            return valodi(e);
          };`;
        super(URL.createObjectURL(new Blob([x.responseText + elotte],
                                           {type: 'text/javascript'})), o);
      }
    };
  }, ballaszt);
  page.on('pageerror', (e) => {
    if (!/Aborted/.test(e.message)) hibak.push('page error: ' + e.stack);
  });
  await page.goto('file://' + oldal);
  await page.waitForFunction(
      () => document.getElementById('result').dataset.state !== 'busy',
      {timeout: 120000});
  return page;
}

async function memory(browser, oldal) {
  let page = await ballaszttal(browser, oldal, 'magas');
  egyezik('past 2 GB: state', await page.$eval('#result', (e) => e.dataset.state),
          'done');
  egyezik('past 2 GB: verdict', await page.$eval('#verdict span', (e) => e.textContent),
          'veszteségmentes');
  const ki = await letoltes(page, 'download-output');
  egyezik('past 2 GB: the output file ends in the verdict',
          Buffer.from(ki.slice(-16)).toString('latin1'), 'veszteségmentes\n');
  await page.close();

  page = await ballaszttal(browser, oldal, 'tele');
  egyezik('out of memory: state and message', await page.$eval('#error', (e) => [
    document.getElementById('result').dataset.state, e.hidden,
    /needs more memory than the browser gives a page \(4 GB at most\): it stopped with \d+ MB in use/
        .test(e.textContent)]), ['error', false, true]);
  await page.close();
}

async function megnyit(browser, cim) {
  const page = await browser.newPage();
  await page.goto(cim);
  await page.waitForFunction(
      () => document.getElementById('result').dataset.state !== 'busy',
      {timeout: 30000});
  return page;
}

// What a link restored: the input, the task, practice, and the note.
async function visszaallitott(page) {
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    return {input: $('input').value,
            task: $('task-implies').getAttribute('aria-pressed') === 'true'
                ? 'implies' : 'lossless',
            practice: $('practice').checked,
            note: $('link-note').hidden ? '' : $('link-note').textContent};
  });
}

// A link restores its exercise whole or not at all, and says which; the
// address follows what is on screen.
async function links(browser, oldal) {
  const alap = 'file://' + oldal;
  let page = await megnyit(browser, alap);
  let elotte = await futas(page);
  await page.click('[data-pelda="library.txt"]');
  await varj(page, elotte);
  const hash = await page.evaluate(() => location.hash);
  const konyvtar = fs.readFileSync(path.join(PELDAK, 'library.txt'), 'latin1');
  const mintapelda = fs.readFileSync(path.join(PELDAK, 'worked.txt'), 'latin1');
  const torzs = hash.replace(/^#k=[^&]*&/, '');
  const serult = /damaged or was cut short/;
  const regi = /older version of the page/;
  const esetek = [
    ['whole', hash, konyvtar, null],
    // A damaged link restores nothing: an empty editor, no verdict, and
    // the address as it came.
    ['cut to 156', hash.slice(0, 156), '', serult],
    ['cut in the middle', hash.slice(0, hash.length >> 1), '', serult],
    ['one character short', hash.slice(0, -1), '', serult],
    ['cut inside the mark', hash.slice(0, 6), '', serult],
    ['one character changed', hash.slice(0, -3) +
        (hash.at(-3) === 'A' ? 'B' : 'A') + hash.slice(-2), '', serult],
    ['old link without the mark', '#' + torzs, konyvtar, regi],
  ];
  for (const [nev, f, input, note] of esetek) {
    const p = await megnyit(browser, alap + f);
    const v = await visszaallitott(p);
    egyezik('link ' + nev + ': input', v.input, input);
    egyezik('link ' + nev + ': note', note ? note.test(v.note) : v.note, note ? true : '');
    if (note === serult) {
      egyezik('link ' + nev + ': no verdict, the address kept',
              await p.evaluate(() => [
                document.getElementById('verdict').textContent, location.hash]),
              ['', f]);
    }
    await p.close();
  }

  // A link opened in a tab that shows the page already takes its place.
  const ujra = await megnyit(browser, alap);
  elotte = await futas(ujra);
  await ujra.evaluate((f) => { location.hash = f; }, hash);
  await varj(ujra, elotte);
  egyezik('link opened in the same tab', (await visszaallitott(ujra)).input,
          konyvtar);
  await ujra.close();

  // Practice, the task and the goal travel in the link.
  await page.click('#practice');
  elotte = await futas(page);
  await page.click('#task-implies');
  await begepel(page, 'Isbn->Title', '#goal');
  await page.waitForFunction((n) => Number(document.getElementById('result').dataset.run) > n + 1 &&
      document.getElementById('result').dataset.state !== 'busy', {timeout: 30000}, elotte);
  let p = await megnyit(browser, await page.evaluate(() => location.href));
  egyezik('practice link restores', [await visszaallitott(p),
    await p.$eval('#goal', (e) => e.value),
    await p.$eval('#answer', (e) => e.classList.contains('elrejtve'))],
  [{input: konyvtar, task: 'implies', practice: true, note: ''}, 'Isbn->Title', true]);
  await p.close();
  await page.click('#practice');
  elotte = await futas(page);
  await page.click('#task-lossless');
  await varj(page, elotte);

  // An edit with an error, then a file too large for a link.
  elotte = await futas(page);
  await begepel(page, 'A,B\n\nA->Q\n');
  await varj(page, elotte);
  p = await megnyit(browser, await page.evaluate(() => location.href));
  egyezik('link after an error holds the edit', (await visszaallitott(p)).input,
          'A,B\n\nA->Q\n');
  await p.close();
  elotte = await futas(page);
  await begepel(page, sokSor(300 << 10));
  await varj(page, elotte);
  egyezik('no link for a large input', await page.evaluate(() => location.hash), '');
  await page.close();
}

// From the first keystroke the old result is out of sight; the goal field
// is checked as the input is, and a new task or example starts from a goal
// that it can answer.
async function fields(browser, oldal) {
  const page = await megnyit(browser, 'file://' + oldal);
  await page.$eval('#input', (e) => {
    e.value += '\n';
    e.dispatchEvent(new Event('input', {bubbles: true}));
  });
  egyezik('an edit hides the old result at once', await page.evaluate(() => [
    document.getElementById('result').dataset.state,
    getComputedStyle(document.getElementById('answer')).visibility,
    getComputedStyle(document.getElementById('tableau-box')).visibility]),
  ['stale', 'hidden', 'hidden']);
  let elotte = await futas(page);
  await varj(page, elotte);
  await page.click('#task-implies');
  await varj(page, elotte + 1);
  const peldak = await page.$$eval('[data-pelda]', (bs) => bs.map((b) => b.dataset.pelda));
  for (const nev of peldak) {
    elotte = await futas(page);
    await page.click(`[data-pelda="${nev}"]`);
    await varj(page, elotte);
    egyezik(nev + ' in the implication task answers its goal', await page.evaluate(() => [
      document.getElementById('result').dataset.state,
      document.getElementById('goal').value !== '']), ['done', true]);
  }
  const cel = async (szoveg) => {
    await celt_ir(page, '#goal', szoveg);
    return page.evaluate(() => [
      document.getElementById('error').textContent,
      document.getElementById('goal').getAttribute('aria-invalid'),
      document.getElementById('input').getAttribute('aria-invalid')]);
  };
  const esetek = [
    ['Q->A', ["The dependency to test: 'Q' does not occur in any component", 'true', null]],
    ['', ['The dependency to test: write the dependency, as A->C, A->>C or ' +
        '*(A,B)(B,C).', 'true', null]],
  ];
  for (const [be, vart] of esetek) egyezik(`goal '${be}'`, await cel(be), vart);
  elotte = await futas(page);
  await page.click('#task-lossless');
  await varj(page, elotte);
  await page.close();
}

// Disabled controls look it, Hungarian labels are Hungarian, an arrow does
// not break, the worked example comes first.
async function looks(browser, oldal) {
  const page = await megnyit(browser, 'file://' + oldal);
  await page.setViewport({width: 390, height: 800});
  const elso = await page.$eval('[data-pelda]', (b) => b.dataset.pelda);
  egyezik('the worked example first', elso, 'worked.txt');
  let elotte = await futas(page);
  await begepel(page, 'A\n\nA->A\n');
  await varj(page, elotte);
  egyezik('disabled controls look it', await page.$$eval(
      '.lepteto button:not(#present)', (bs) => bs.map((b) => [b.disabled,
                                                 Number(getComputedStyle(b).opacity) < 0.6])),
  [[true, true], [true, true], [true, true], [true, true]]);
  elotte = await futas(page);
  await page.click('[data-pelda="library.txt"]');
  await varj(page, elotte);
  egyezik('arrows do not break', await page.$$eval('#steps .nyil, #step-text .nyil',
      (es) => es.length > 0 && es.every((e) => e.getClientRects().length === 1 &&
                                           getComputedStyle(e).whiteSpace === 'nowrap')),
  true);
  await page.click('#lang-hu');
  await varj(page, elotte + 1);
  egyezik('Hungarian labels', await page.evaluate(() => [
    document.getElementById('tableau-box').getAttribute('aria-label'),
    document.getElementById('show-answer').textContent,
    document.getElementById('step-next').getAttribute('aria-label')]),
  ['Tábla', 'Válasz megjelenítése', 'Következő lépés']);
  // At 390 px "a-szimbólumból" would break after "a-": it stays whole, and
  // the text keeps its own hyphen.
  egyezik('hyphenated words do not break', await page.evaluate(() => {
    const szavak = [...document.querySelectorAll('.nyil')]
        .filter((e) => /\p{L}-\p{L}/u.test(e.textContent));
    return [szavak.some((e) => e.textContent === 'a-szimbólumból'),
            szavak.every((e) => e.getClientRects().length === 1 &&
                                getComputedStyle(e).whiteSpace === 'nowrap'),
            document.getElementById('reason').textContent.includes('a-szimbólumból')];
  }), [true, true, true]);
  // The article, as the library chooses it (its table test is the same).
  const esetek = [['1', 'az'], ['2', 'a'], ['5', 'az'], ['10', 'a'], ['50', 'az'],
                  ['1000', 'az'], ['1000000', 'az'], ['A', 'az'], ['Isbn', 'az'],
                  ['Őr', 'az'], ['F', 'az'], ['S', 'az'], ['SQL', 'az'], ['B', 'a'],
                  ['Kód', 'a'], ['Name', 'a'], ["'A'", 'az']];
  egyezik('articles', await page.evaluate((es) => es.map(([w]) => Szoveg.nevelo(w)), esetek),
          esetek.map(([, a]) => a));
  egyezik('a sentence with its articles', await page.$eval('#steps li button',
      (b) => b.textContent.includes('az 1. és a 2. sor egyezik')), true);
  await page.click('#lang-en');  // the choice is remembered for the next page
  await varj(page, elotte + 2);
  await page.close();
}

// The presentation view: the whole window, large type, stepped by the
// keys a clicker sends, the verdict hidden until the last step (practice
// or not), axe at three widths, and Escape back to where it was opened.
async function present(browser, oldal) {
  const page = await megnyit(browser, 'file://' + oldal);
  await page.setViewport({width: 1280, height: 800});
  const elotte = await futas(page);
  await page.click('[data-pelda="library.txt"]');
  await varj(page, elotte);
  await page.click('#present');
  const allapot = () => page.evaluate(() => {
    const v = document.getElementById('present-view');
    const r = v.getBoundingClientRect();
    const nagy = parseFloat(getComputedStyle(v.querySelector('td')).fontSize);
    const kicsi = parseFloat(getComputedStyle(document.querySelector('#tableau td')).fontSize);
    const doboz = document.getElementById('present-box');
    // The 11 columns fill the screen without scrolling, in type no smaller
    // than the page's.
    return {count: document.getElementById('present-count').textContent,
            whole: r.width >= innerWidth - 1 && r.height >= innerHeight - 1,
            large: nagy >= kicsi && doboz.scrollWidth <= doboz.clientWidth,
            verdict: document.getElementById('present-verdict').textContent
                .includes('veszteségmentes'),
            focus: v.contains(document.activeElement)};
  });
  const n = await page.$eval('#step', (e) => Number(e.max));
  // It opens at the step the page shows, the last.
  egyezik('present opens', await allapot(),
          {count: `${n} / ${n}`, whole: true, large: true, verdict: true, focus: true});
  const lepesek = [
    ['Home', {count: `0 / ${n}`, whole: true, large: true, verdict: false, focus: true}],
    ['PageDown', {count: `1 / ${n}`, whole: true, large: true, verdict: false, focus: true}],
    ['ArrowRight', {count: `2 / ${n}`, whole: true, large: true, verdict: false, focus: true}],
    ['PageUp', {count: `1 / ${n}`, whole: true, large: true, verdict: false, focus: true}],
    ['End', {count: `${n} / ${n}`, whole: true, large: true, verdict: true, focus: true}],
    ['Home', {count: `0 / ${n}`, whole: true, large: true, verdict: false, focus: true}],
  ];
  for (const [gomb, vart] of lepesek) {
    if (gomb) await page.keyboard.press(gomb);
    egyezik('present after ' + gomb, await allapot(), vart);
  }
  // Leaving full screen, as the browser's own Escape does, closes the view.
  const teljes = await page.evaluate(() => Boolean(document.fullscreenElement));
  if (teljes) {
    await page.evaluate(() => document.exitFullscreen());
    await page.waitForFunction(() => document.getElementById('present-view').hidden);
  } else {
    await page.keyboard.press('Escape');
  }
  // #present in the address opens it; without a click it stays out of
  // full screen, so the window's size can be set.
  await page.evaluate(() => { location.hash = '#present'; });
  await page.waitForFunction(() => !document.getElementById('present-view').hidden);
  for (const szeles of [1280, 1024, 390]) {
    await page.setViewport({width: szeles, height: 800});
    await axe_vizsgal(page, `present at ${szeles} px`);
  }
  await page.keyboard.press('Escape');
  egyezik('Escape closes it', await page.evaluate(() => [
    document.getElementById('present-view').hidden, document.activeElement.id]),
  [true, 'present']);
  await page.close();
}

// The editor: typed text is checked, undone, searched; its gutter marks
// the refused line and the hinted ones; a paste too large to edit is taken
// whole, read-only, as a file is.
async function editor(browser, oldal) {
  const page = await megnyit(browser, 'file://' + oldal);
  const mezo = '#input .cm-content';
  let elotte = await futas(page);
  await page.click(mezo);
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  await page.keyboard.type('A,B\nB,C\n\nB->D\n');
  await varj(page, elotte);
  const jelek = () => page.evaluate(() => [
    document.getElementById('input').value,
    document.getElementById('result').dataset.state,
    Array.from(document.querySelectorAll('.cm-lineNumbers .hibas-sor'), (e) => e.textContent),
    Array.from(document.querySelectorAll('.cm-lineNumbers .tipp-sor'), (e) => e.textContent)]);
  egyezik('typed and refused, its line marked', await jelek(),
          ['A,B\nB,C\n\nB->D\n', 'error', ['4'], []]);
  elotte = await futas(page);
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Backspace');
  await page.keyboard.type('C\n');
  await varj(page, elotte);
  egyezik('the refusal mends', (await jelek()).slice(1), ['done', [], []]);
  // Every refused line is marked, not only the first.
  elotte = await futas(page);
  await page.keyboard.type('X->B\nA->Y\n');
  await varj(page, elotte);
  egyezik('each refused line marked', (await jelek()).slice(1),
          ['error', ['5', '6'], []]);
  elotte = await futas(page);
  for (let i = 0; i < 10; ++i) await page.keyboard.press('Backspace');
  await varj(page, elotte);
  elotte = await futas(page);
  for (let i = 0; i < 2; ++i) {
    await page.keyboard.down('Control');
    await page.keyboard.press('z');
    await page.keyboard.up('Control');
  }
  await varj(page, elotte);
  egyezik('undo', (await jelek())[0].startsWith('A,B\nB,C\n\nB->'), true);
  await page.keyboard.down('Control');
  await page.keyboard.press('f');
  await page.keyboard.up('Control');
  egyezik('search opens', await page.$eval('.cm-search input', (e) => e === document.activeElement),
          true);
  await page.keyboard.press('Escape');

  await page.click(mezo);
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  const nagy = sokSor(3 << 20);
  // A paste over the selection where the browser lets a test build one
  // (Chromium); else a drop into the emptied editor (Firefox, whose test
  // paste comes with an empty clipboard). Text inserted as typed would
  // take Firefox minutes at this size.
  const beilleszt = await page.$eval(mezo, () => {
    const dt = new DataTransfer();
    dt.setData('text/plain', 'x');
    return new ClipboardEvent('paste', {clipboardData: dt}).clipboardData.getData('text/plain') ===
           'x';
  });
  if (!beilleszt) {
    elotte = await futas(page);
    await page.keyboard.press('Backspace');
    await varj(page, elotte);
  }
  elotte = await futas(page);
  await page.$eval(mezo, (e, s, paste) => {
    const dt = new DataTransfer();
    dt.setData('text/plain', s);
    const r = e.getBoundingClientRect();
    e.dispatchEvent(paste ?
        new ClipboardEvent('paste', {clipboardData: dt, bubbles: true, cancelable: true}) :
        new DragEvent('drop', {dataTransfer: dt, bubbles: true, cancelable: true,
                               clientX: r.left + 4, clientY: r.top + 4}));
  }, nagy, beilleszt);
  await page.waitForFunction((n) => Number(document.getElementById('result').dataset.run) > n &&
      document.getElementById('result').dataset.state !== 'busy', {timeout: 60000}, elotte);
  egyezik('a large paste or drop is read-only and checked whole', await page.evaluate(() => [
    document.getElementById('result').dataset.state,
    document.getElementById('input').readOnly,
    document.getElementById('large-note').hidden,
    /\b\d{7} /.test(document.getElementById('large-note').textContent),
    document.getElementById('input').value.split('\n').length]), ['done', true, false, true, 2000]);
  const ki = await letoltes(page, 'download-output');
  egyezik('its output file holds all of it', ki.length > nagy.length, true);
  await page.close();
}

module.exports = {memory, links, fields, looks, present, editor};
