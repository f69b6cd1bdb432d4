'use strict';
// What the browser tests share: comparing, waiting for a run, choosing a
// file, typing, and reading a download.
const hibak = [];


function egyezik(cimke, kapott, vart) {
  const a = JSON.stringify(kapott);
  const b = JSON.stringify(vart);
  if (a !== b) hibak.push(`${cimke}:\n  got  ${a.slice(0, 300)}\n  want ${b.slice(0, 300)}`);
}

function szovegge(bajtok) {
  try {
    return new TextDecoder('utf-8', {fatal: true}).decode(bajtok);
  } catch (e) {
    return new TextDecoder('iso-8859-2').decode(bajtok);
  }
}

async function futas(page) {
  return Number(await page.$eval('#result', (e) => e.dataset.run));
}

// Waits until the count of finished runs passes `elotte`.
async function varj(page, elotte) {
  await page.waitForFunction(
      (n) => Number(document.getElementById('result').dataset.run) > n &&
             document.getElementById('result').dataset.state !== 'busy',
      {timeout: 30000}, elotte);
}

// Types into the goal's field (or X's) and waits for the run the typing
// starts, after any run still going: a file opened next meets no late
// answer to the old input.
async function celt_ir(page, mezo, szoveg) {
  await page.waitForFunction(
      () => document.getElementById('result').dataset.state !== 'busy',
      {timeout: 30000});
  const elotte = await futas(page);
  await begepel(page, szoveg, mezo);
  await varj(page, elotte);
}

async function fajlt_valaszt(page, fajl) {
  const elotte = await futas(page);
  const input = await page.$('#file');
  await input.uploadFile(fajl);
  await varj(page, elotte);
}

// The downloads come after the result: waits for those of the last run.
async function letoltesekre(page) {
  await page.waitForFunction(() => {
    const r = document.getElementById('result');
    return r.dataset.downloads === r.dataset.run;
  }, {timeout: 60000});
}

// A download's bytes. They cross as a string of one character a byte: as
// an array of numbers a few MB take Firefox minutes to hand over.
async function letoltes(page, id) {
  await letoltesekre(page);
  const s = await page.$eval('#' + id, async (a) => {
    const b = new Uint8Array(await (await fetch(a.href)).arrayBuffer());
    let s = '';
    for (let i = 0; i < b.length; i += 8192) {
      s += String.fromCharCode.apply(null, b.subarray(i, i + 8192));
    }
    return s;
  });
  return Array.from(Buffer.from(s, 'latin1'));
}

// Sets a field's text as an edit would, and waits for nothing.
async function begepel(page, szoveg, mezo = '#input') {
  await page.$eval(mezo, (e, s) => {
    e.value = s;
    e.dispatchEvent(new Event('input', {bubbles: true}));
  }, szoveg);
}

// Switches the language; a shown result comes again from a new run, with
// the reports in that language.
async function nyelvre(page, nyelv) {
  const elotte = await futas(page);
  const volt = await page.$eval('#result', (e) => e.dataset.state);
  await page.click('#lang-' + nyelv);
  if (volt === 'done') await varj(page, elotte);
}

// Moves the step slider to step `k`, as a student's drag would.
async function lepesre(page, k) {
  await page.$eval('#step', (e, s) => {
    e.value = String(s);
    e.dispatchEvent(new Event('input', {bubbles: true}));
  }, k);
}

// axe-core's WCAG 2.2 AA and best-practice rules on the page as it stands:
// none broken, and enough of them passed to tell that axe looked. The
// first call puts axe into the page.
const AXE = require('path').join(__dirname, '..', '..', 'node_modules',
                                 'axe-core', 'axe.min.js');
async function axe_vizsgal(page, cimke) {
  if (!await page.evaluate(() => typeof axe !== 'undefined')) {
    await page.addScriptTag({content: require('fs').readFileSync(AXE, 'utf8')});
  }
  const talalat = await page.evaluate(async () => {
    const r = await axe.run(document, {runOnly: {type: 'tag', values: [
      'wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa',
      'best-practice']}});
    return [r.passes.length > 20, r.violations.map((v) => v.id + ': ' +
        v.nodes.map((n) => n.target.join(' ')).join(', '))];
  });
  egyezik('axe ' + cimke, talalat, [true, []]);
}

module.exports = {nyelvre, letoltesekre, hibak, egyezik, szovegge, futas, varj, fajlt_valaszt, letoltes,
                  begepel, celt_ir, axe_vizsgal, lepesre};
