#!/usr/bin/env node
// The page in a real browser (Debian's Chromium through puppeteer-core),
// opened from file://: every end-to-end fixture chosen through #file, the
// explainer fixtures stepped through, the keyboard, a fast second edit, the
// language switch, and no network request at all.
//
// usage: oldal_test.js PAGE [SCREENSHOT]
// With FIREFOX set to its executable, the same runs in Firefox instead.
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const OLDAL = path.resolve(process.argv[2]);
const KEP = process.argv[3] ? path.resolve(process.argv[3]) : null;
const ESETEK = path.join(__dirname, '..', 'cases');
const {hibak, egyezik, szovegge, futas, varj, fajlt_valaszt, letoltes,
       begepel, nyelvre, letoltesekre, celt_ir, axe_vizsgal} = require('./seged');
const Tanterem = require('./tanterem');
const Elemzes = require('./elemzes');
const Hatarok = require('./hatarok');
const Sotet = require('./sotet');
const {lanc} = require('../../bench/bemenetek');
// The grid of a report section ("Final tableau:"), as rows of symbols.
function jelentes_racs(jelentes, cim) {
  const sorok = jelentes.split('\n');
  const i = sorok.indexOf(cim);
  if (i < 0) return null;
  // A wide grid comes in groups of columns, one under the other, each
  // indented under its heading.
  const racs = [];
  for (let k = i + 1; k < sorok.length && sorok[k].startsWith(' '); ++k) {
    for (let r = 0; sorok[++k]; ++r) {
      const cellak = sorok[k].trim().split(/\s+/).slice(1);
      racs[r] = (racs[r] || []).concat(cellak);
    }
  }
  return racs;
}

// The symbols of the grid shown, without the words for screen readers.
async function oldal_racs(page) {
  return page.$$eval('#tableau tbody tr',
                     (trs) => trs.map((tr) => Array.from(
                         tr.querySelectorAll('td'),
                         (td) => td.firstChild.textContent)));
}

async function fixtures(page) {
  for (const nev of fs.readdirSync(ESETEK).sort()) {
    if (!nev.endsWith('.in')) continue;
    const alap = nev.slice(0, -3);
    await fajlt_valaszt(page, path.join(ESETEK, nev));
    const kimenet = path.join(ESETEK, alap + '.out');
    if (fs.existsSync(kimenet)) {
      const vart = fs.readFileSync(kimenet);
      const utolso = szovegge(vart).trimEnd().split('\n').pop();
      egyezik(alap + ' state', await page.$eval('#result', (e) => e.dataset.state), 'done');
      const verdikt = await page.$eval('#verdict span', (e) => e.textContent);
      egyezik(alap + ' verdict', verdikt, utolso);
      egyezik(alap + ' output bytes', await letoltes(page, 'download-output'),
              Array.from(vart));
    } else {
      // The command line's message, without its program and file names.
      const vart = szovegge(fs.readFileSync(path.join(ESETEK, alap + '.err')))
                       .trimEnd().replace(/^felbontas: \{in\}:\s*/, '')
                       .replace(/^(\d+): /, 'line $1: ')
                       .replace(/\nfelbontas: \{in\}:(\d+): /g, '\nline $1: ');
      egyezik(alap + ' state', await page.$eval('#result', (e) => e.dataset.state), 'error');
      egyezik(alap + ' error', await page.$eval('#error', (e) => e.textContent), vart);
      egyezik(alap + ' cleared', await page.$eval('#verdict', (e) => e.textContent), '');
      const m = /^line (\d+):/.exec(vart);
      if (m) {
        egyezik(alap + ' marked line', await page.$eval(
            '.cm-lineNumbers .hibas-sor', (e) => e.textContent), m[1]);
      }
    }
  }
}

// Steps through the chase on the page: the initial grid, each step's
// sentence and the final grid as the text report has them.
function lepesmondatok(jelentes) {
  const sorok = jelentes.split('\n');
  const vart = [];
  for (let i = sorok.indexOf('Chase steps:') + 1; sorok[i] !== ''; ++i) {
    const m = /^  \d+\. (.*)$/.exec(sorok[i]);
    if (m) vart.push(m[1]);
  }
  return vart;
}

async function lepesenkent(page, cimke, jelentes) {
  const vart = lepesmondatok(jelentes);
  await page.click('#step-first');
  egyezik(cimke + ' initial grid', await oldal_racs(page),
          jelentes_racs(jelentes, 'Initial tableau:'));
  const kapott = [];
  for (let k = 0; k < vart.length; ++k) {
    await page.click('#step-next');
    kapott.push(await page.$eval('#step-text', (e) => e.textContent));
  }
  egyezik(cimke + ' steps', kapott, vart);
  egyezik(cimke + ' final grid', await oldal_racs(page),
          jelentes_racs(jelentes, 'Final tableau:'));
}

// A verdict of implication: no steps, the reason and the two-row relation
// as the text report has them.
async function elmeletbol(page, cimke, jelentes) {
  const sorok = jelentes.split('\n');
  egyezik(cimke + ' no grid', await page.$$eval('#tableau td', (t) => t.length), 0);
  egyezik(cimke + ' implication reason', await page.$eval('#reason', (e) => e.textContent),
          sorok[sorok.findIndex((s) => s.startsWith('Verdict:')) + 1]);
  egyezik(cimke + ' two rows', await page.$$eval(
      '#counterexample .racs tbody tr', (trs) => trs.map((tr) => Array.from(
          tr.querySelectorAll('td'), (td) => td.firstChild.textContent))),
          jelentes_racs(jelentes, 'Counterexample relation r:') || []);
}

// Each step sentence and the final grid as the text report has them.
async function explainer(page) {
  const mappa = path.join(ESETEK, 'magyaraz');
  for (const nev of fs.readdirSync(mappa).sort()) {
    if (!nev.endsWith('.in')) continue;
    const alap = nev.slice(0, -3);
    const jelentes_fajl = path.join(mappa, alap + '.report');
    if (!fs.existsSync(jelentes_fajl)) continue;
    const jelentes = fs.readFileSync(jelentes_fajl, 'utf8');
    await fajlt_valaszt(page, path.join(mappa, nev));
    const sorok = jelentes.split('\n');
    if (!jelentes_racs(jelentes, 'Final tableau:')) {
      egyezik(alap + ' no grid', await page.$$eval('#tableau td', (t) => t.length), 0);
      if (jelentes.includes('would grow too large to show its steps')) {
        await elmeletbol(page, alap, jelentes);
        continue;
      }
      // Too wide to draw: the steps are listed all the same, with no legend
      // of a grid's marks.
      egyezik(alap + ' no legend', await page.$eval(
          '.jelmagyarazat', (e) => getComputedStyle(e).display), 'none');
      const vart = lepesmondatok(jelentes);
      egyezik(alap + ' steps without a grid', await page.$$eval(
          '#steps button', (bs) => bs.map((b) => b.textContent)), vart);
      if (vart.length) {
        await page.click('#step-last');
        egyezik(alap + ' last step without a grid', await page.$eval(
            '#step-text', (e) => e.textContent), vart[vart.length - 1]);
        // Each step says why it has no grid.
        egyezik(alap + ' last step says why', await page.$eval('#grid-note',
            (e) => !e.hidden && /too many to draw/.test(e.textContent)), true);
      }
      continue;
    }
    await lepesenkent(page, alap, jelentes);
    egyezik(alap + ' reason', await page.$eval('#reason', (e) => e.textContent),
            sorok[sorok.findIndex((s) => s.startsWith('Verdict:')) + 1]);
  }
}

// The implication task on the fixtures of implies/: the verdict, its reason,
// the steps and the final grid as the text report has them; the task and
// the goal survive a new file and a language switch.
async function implication(page) {
  const mappa = path.join(ESETEK, 'implies');
  await page.click('#task-implies');
  for (const nev of fs.readdirSync(mappa).sort()) {
    if (!nev.endsWith('.in')) continue;
    const alap = path.join(mappa, nev.slice(0, -3));
    const cel = fs.readFileSync(alap + '.goal', 'utf8').trim();
    const jelentes = fs.readFileSync(alap + '.report', 'utf8');
    const sorok = jelentes.split('\n');
    await celt_ir(page, '#goal', cel);
    await fajlt_valaszt(page, alap + '.in');
    const cimke = 'implies ' + nev;
    const itelet = sorok.find((s) => s.startsWith('Verdict:'));
    egyezik(cimke + ' verdict', await page.$eval('#verdict span', (e) => e.textContent),
            itelet.includes('nem következik') ? 'nem következik' : 'következik');
    const indok = sorok[sorok.indexOf(itelet) + 1];
    egyezik(cimke + ' reason', await page.$eval('#reason', (e) => e.textContent), indok);
    // The proof by Armstrong's axioms, line for line.
    const b = sorok.indexOf("Proof by Armstrong's axioms:");
    egyezik(cimke + ' proof', await page.$$eval(
        '#counterexample .bizonyitas li', (l) => l.map((e) => e.textContent)),
            b < 0 ? [] : sorok.slice(b + 1).filter((s) => s).map((s) => s.trim()));
    if (jelentes_racs(jelentes, 'Initial tableau:')) {
      await lepesenkent(page, cimke, jelentes);
    } else {
      await elmeletbol(page, cimke, jelentes);
    }
    const szoveg = Buffer.from(await letoltes(page, 'download-report')).toString();
    egyezik(cimke + ' report download', szoveg, jelentes);
    await letoltesekre(page);
    egyezik(cimke + ' no output file', await page.$eval(
        '#download-output', (e) => e.getAttribute('aria-disabled')), 'true');
  }
  await nyelvre(page, 'hu');
  egyezik('task kept in Hungarian', await page.$eval(
      '#task-implies', (e) => e.getAttribute('aria-pressed')), 'true');
  egyezik('verdict word in Hungarian', await page.$eval(
      '#verdict span', (e) => e.textContent), 'következik');
  await nyelvre(page, 'en');
  await fajlt_valaszt(page, path.join(mappa, 'fd_follows.in'));
  egyezik('task and goal kept for a new file', await page.$eval(
      '#goal', (e) => [e.value, document.getElementById('task-implies')
                                    .getAttribute('aria-pressed')]),
      [fs.readFileSync(path.join(mappa, 'trivial.goal'), 'utf8').trim(), 'true']);
  const elotte = await futas(page);
  await begepel(page, 'A->Q', '#goal');
  await varj(page, elotte);
  egyezik('unknown goal name', await page.$eval('#error', (e) => e.textContent),
          "The dependency to test: 'Q' does not occur in any component");
  await page.click('#task-lossless');
  await varj(page, elotte + 1);
  egyezik('back to the lossless task', await page.$eval(
      '#verdict span', (e) => e.textContent), 'veszteségmentes');
}

// Slips are named beside the input, in the page's language, and a refusal
// they explain carries the hint.
async function hints(page) {
  let elotte = await futas(page);
  await begepel(page, 'A,B\nB,C\nB->C\n');
  await varj(page, elotte);
  egyezik('hint beside the input', await page.$$eval(
      '#warnings li', (l) => l.map((e) => e.textContent)),
      ["line 3: a component line holds '->': the empty line before the " +
       'dependencies is probably missing']);
  elotte = await futas(page);
  await begepel(page, 'A1,B\nC\n\nA1B->C\n');
  await varj(page, elotte);
  egyezik('hint of a refusal', await page.$eval('#error', (e) => e.textContent),
          "line 4: 'A1B' does not occur in any component\n" +
          "  hint: 'A1B' runs attribute names together: write A1,B");
  await page.click('#lang-hu');
  egyezik('hint of a refusal in Hungarian', await page.$eval(
      '#error', (e) => e.textContent),
      "4. sor: 'A1B' egyik komponensben sem szerepel\n" +
      "  tipp: 'A1B': egybeírt attribútumnevek; írja így: A1,B");
  await page.click('#lang-en');
}

// A lossy verdict's loss: r's projections and their join, the rows that r
// lacks marked, as the report draws them.
async function loss(page) {
  const fajl = path.join(ESETEK, 'magyaraz', 'lossy_textbook.in');
  await fajlt_valaszt(page, fajl);
  await page.click('#counterexample .vesztes summary');
  const tablak = await page.$$eval('#counterexample .vesztes table', (ts) =>
    ts.map((t) => [...t.querySelectorAll('tbody tr')].map(
        (r) => [...r.children].map((c) => c.textContent).join(' '))));
  const jelentes = fs.readFileSync(fajl.replace(/\.in$/, '.report'), 'utf8');
  const sorok = jelentes.split('\n');
  const eleje = sorok.findIndex((s) => s.startsWith('Their join:'));
  const vart = [];
  for (let i = eleje + 2; sorok[i]; ++i) {
    const m = /^ *(\d+) +(.*?)( +\*)?$/.exec(sorok[i]);
    vart.push([m[1] + (m[3] ? ' *' : ''), ...m[2].split(/ +/)].join(' '));
  }
  egyezik('the join of the projections', tablak[tablak.length - 1], vart);
  egyezik('a projection per component', tablak.length, 3);
  await axe_vizsgal(page, 'the loss drawn');
}

// An exercise pasted as its sheet writes it: the lines read so are listed
// in the page's language, and the sheet's notation switch writes the
// sentences as the sheet does.
async function sheet(page, kepek) {
  const olvasatok = () => page.$$eval(
      '#readings li', (l) => l.map((e) => e.textContent));
  let elotte = await futas(page);
  await begepel(page, 'R(A,B,C,D)\nR1(A,B,C)\nR2(C,D)\n\nF = {AB\u2192C, ' +
                      'C\u2192D}\n');
  await varj(page, elotte);
  egyezik('sheet verdict', await page.$eval(
      '#verdict span', (e) => e.textContent), 'veszteségmentes');
  egyezik('sheet readings', await olvasatok(), [
    "line 1: read 'R(A,B,C,D)' as the schema A,B,C,D, named R, which the " +
        'components below decompose',
    "line 2: read 'R1(A,B,C)' as the component A,B,C, named R1",
    "line 3: read 'R2(C,D)' as the component C,D, named R2",
    "line 5: read 'F = {AB\u2192C, C\u2192D}' as A,B->C; C->D (the arrows " +
        '\u2192 and \u21a0 are -> and ->>; the schema\'s names are single ' +
        'letters; one dependency an item)']);
  await page.click('#step-first');
  await page.click('#step-next');
  egyezik('sheet step in the tool\'s notation', await page.$eval(
      '#step-text', (e) => e.textContent),
      'C->D: rows 1, 2 agree on C; D: b1_4 -> a__4');
  elotte = await futas(page);
  await page.click('#notation');
  await varj(page, elotte);
  egyezik('notation switch pressed', await page.$eval(
      '#notation', (e) => e.getAttribute('aria-pressed')), 'true');
  await page.click('#step-first');
  await page.click('#step-next');
  egyezik('sheet step in the sheet\'s notation', await page.$eval(
      '#step-text', (e) => e.textContent),
      'C\u2192D: rows 1, 2 agree on C; D: b1_4 \u2192 a__4');
  const analysis = await page.$eval('#analysis', (e) => e.textContent);
  egyezik('components by their names in the sheet\'s notation',
          analysis.includes('R1(A,B,C)') && analysis.includes('R2(C,D)') &&
              analysis.includes('AB\u2192C'), true);
  await nyelvre(page, 'hu');
  egyezik('sheet readings in Hungarian', (await olvasatok())[1],
          "2. sor: 'R1(A,B,C)' beolvasva az R1 nevű A,B,C komponensként");
  await axe_vizsgal(page, 'sheet notation');
  if (kepek) {
    await page.setViewport({width: 390, height: 844});
    await page.screenshot({path: path.join(kepek, 'lap-390.png'), fullPage: true});
    await page.setViewport({width: 1280, height: 800});
  }
  await nyelvre(page, 'en');
  elotte = await futas(page);
  await page.click('#notation');
  await varj(page, elotte);
}

async function keyboard(page) {
  await fajlt_valaszt(page, path.join(ESETEK, 'magyaraz', 'not_preserving.in'));
  await page.click('#step-first');
  await page.focus('#step-next');
  const lepes = () => page.$eval('#step', (e) => Number(e.value));
  for (const [gomb, vart] of [['End', 1], ['Home', 0], ['ArrowRight', 1],
                              ['ArrowLeft', 0]]) {
    await page.keyboard.press(gomb);
    egyezik('key ' + gomb, await lepes(), vart);
  }
  egyezik('changed cell marked', await page.$$eval(
      '#tableau td[data-role="changed"]', (t) => t.length), 0);
  await page.keyboard.press('ArrowRight');
  egyezik('step 1 marks its cells', await page.$$eval(
      '#tableau td[data-role="changed"]', (t) => t.map((e) => e.textContent)),
      ['a__2 (changed)']);
  egyezik('step 1 marks the agreeing cells', await page.$$eval(
      '#tableau td[data-role="agree"]', (t) => t.map((e) => e.textContent)),
      ['a__1 (agrees)', 'a__1 (agrees)']);
  egyezik('step 1 marks its rows', await page.$$eval(
      '#tableau tr.egyezo', (t) => t.length), 2);
}

// A second edit while the first run is going: the first is dropped, and
// only the second finishes.
async function cancelling(page) {
  // Long enough that the first run is still going.
  const hosszu = lanc(4000);
  const elotte = await futas(page);
  await begepel(page, hosszu);
  await page.click('#check');
  await begepel(page, 'A,B\nA,C\n\nB->C\n');
  await page.click('#check');
  await varj(page, elotte);
  await new Promise((r) => setTimeout(r, 500));
  egyezik('runs finished', await futas(page), elotte + 1);
  egyezik('second input wins', await page.$eval('#verdict span', (e) => e.textContent),
          'nem veszteségmentes');
}

async function language(page) {
  await nyelvre(page, 'hu');
  egyezik('check button in Hungarian',
          await page.$eval('#check', (e) => e.textContent), 'Ellenőrzés');
  const jelentes = Buffer.from(await letoltes(page, 'download-report')).toString();
  egyezik('report in Hungarian', jelentes.split('\n')[0], 'Attribútumok (oszlopok, a nevük bájtjai szerinti sorrendben):');
  await page.reload();
  await page.waitForFunction(() => document.getElementById('result').dataset.state === 'done');
  egyezik('language remembered',
          await page.$eval('#lang-hu', (e) => e.getAttribute('aria-pressed')), 'true');
  const elotte = await futas(page);
  await begepel(page, 'A,B\nB,C\n\nB->D\n');
  await varj(page, elotte);
  egyezik('message in Hungarian', await page.$eval('#error', (e) => e.textContent),
          "4. sor: 'D' egyik komponensben sem szerepel");
  await page.click('#lang-en');
  egyezik('message in English', await page.$eval('#error', (e) => e.textContent),
          "line 4: 'D' does not occur in any component");
  egyezik('check button in English',
          await page.$eval('#check', (e) => e.textContent), 'Check');
}

(async () => {
  const browser = await puppeteer.launch(process.env.FIREFOX ? {
    browser: 'firefox',
    executablePath: process.env.FIREFOX,
    headless: true,
  } : {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update',
           '--disable-sync'],
  });
  console.log('browser: ' + await browser.version());
  const halozat = [];
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 800});
    await page.setRequestInterception(true);
    page.on('request', (r) => {
      const url = r.url();
      if (/^(file|data|blob):/.test(url)) {
        r.continue();
      } else {
        halozat.push(url);
        r.abort();
      }
    });
    page.on('pageerror', (e) => hibak.push('page error: ' + e.stack));
    const indul = Date.now();
    await page.goto('file://' + OLDAL);
    await page.waitForFunction(
        () => document.getElementById('result').dataset.state === 'done',
        {timeout: 30000});
    console.log(`worked example shown ${Date.now() - indul} ms after loading`);
    egyezik('worked example verdict', await page.$eval(
        '#verdict span', (e) => e.textContent), 'veszteségmentes');
    if (KEP) await page.screenshot({path: KEP});
    const kepek = KEP ? path.dirname(KEP) : null;
    const reszek = [
      ['fixtures', () => fixtures(page)],
      ['explainer', () => explainer(page)],
      ['keyboard', () => keyboard(page)],
      ['cancelling', () => cancelling(page)],
      ['language', () => language(page)],
      ['hints', () => hints(page)],
      ['sheet', () => sheet(page, kepek)],
      ['loss', () => loss(page)],
      ['implication', () => implication(page)],
      ['analysis', () => Elemzes.analysis(page, ESETEK)],
      ['closure', () => Elemzes.closure(page, ESETEK)],
      ['normalize', () => Elemzes.normalize(page, ESETEK)],
      ['layout', () => Tanterem.layout(page, kepek)],
      ['scrolling', () => Tanterem.scrolling(page)],
      ['busy', () => Tanterem.busy(page)],
      ['worker error', () => Tanterem.workerError(browser, OLDAL)],
      ['memory', () => Hatarok.memory(browser, OLDAL)],
      ['links', () => Hatarok.links(browser, OLDAL)],
      ['fields', () => Hatarok.fields(browser, OLDAL)],
      ['looks', () => Hatarok.looks(browser, OLDAL)],
      ['editor', () => Hatarok.editor(browser, OLDAL)],
      ['present', () => Hatarok.present(browser, OLDAL)],
      ['dark', () => Sotet.dark(browser, OLDAL, kepek)],
      ['encoding', () => Tanterem.encoding(page)],
      ['keys', () => Tanterem.keys(page)],
      ['hungarian', () => Tanterem.hungarian(page)],
      ['share', () => Tanterem.share(browser, page, OLDAL)],
      ['step list', () => Tanterem.stepList(page)],
      ['print', () => Tanterem.print(page, process.env.FIREFOX ? null : kepek,
                                     !process.env.FIREFOX)],
      ['latex', () => Tanterem.latex(page, process.env.FELBONTAS_MAGYARAZ)],
      ['practice', () => Tanterem.practice(page)],
      ['accessibility', async () => {
        await page.setViewport({width: 1280, height: 800});
        await Tanterem.accessibility(page);
      }],
    ];
    // Each part says how long it took, and a failure says in which part.
    for (const [nev, resz] of reszek) {
      const kezd = Date.now();
      try {
        await resz();
      } catch (e) {
        e.message = `in ${nev}: ${e.message}`;
        throw e;
      }
      console.log(`${nev}: ${Date.now() - kezd} ms`);
    }
  } finally {
    await browser.close();
  }
  egyezik('network requests', halozat, []);
  for (const h of hibak) console.log('FAIL ' + h);
  console.log(`${hibak.length} failures`);
  process.exit(hibak.length ? 1 : 0);
})().catch((e) => {
  for (const h of hibak) console.log('FAIL ' + h);
  console.log('FAIL ' + e.stack);
  process.exit(1);
});
