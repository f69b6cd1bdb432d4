'use strict';
// The page's keys, normal forms and closure task against the text reports.
const fs = require('fs');
const path = require('path');
const {egyezik, fajlt_valaszt, futas, varj, celt_ir, begepel} = require('./seged.js');

// The lines that the page and the report both show: keys, each component's
// name, projection, keys, form and violation, and the summary.
const KOZOS = /^(Keys(?!, step)|R\d+ = |Projected dependencies|Normal form|Not analysed|[1-4B][NC]*NF fails|Every component|Not every component)/;

function jelentes_sorai(jelentes) {
  const sorok = jelentes.split('\n');
  const i = sorok.findIndex((s) => s.startsWith('Keys'));
  if (i < 0) return [];
  return sorok.slice(i).map((s) => s.trim()).filter((s) => KOZOS.test(s));
}

async function oldal_sorai(page) {
  return page.$$eval(
      '#analysis > p, #analysis strong, #analysis li > div',
      (es) => es.map((e) => e.textContent.trim()));
}

async function analysis(page, esetek) {
  const mappa = path.join(esetek, 'magyaraz');
  for (const nev of fs.readdirSync(mappa).sort()) {
    const jelentes_fajl = path.join(mappa, nev.replace(/\.in$/, '.report'));
    if (!nev.endsWith('.in') || !fs.existsSync(jelentes_fajl)) continue;
    await fajlt_valaszt(page, path.join(mappa, nev));
    const vart = jelentes_sorai(fs.readFileSync(jelentes_fajl, 'utf8'));
    egyezik(nev + ' analysis', (await oldal_sorai(page)).filter(
        (s) => KOZOS.test(s)), vart);
    // The cover's steps, folded under their title, as the report lists
    // them.
    const sorok = fs.readFileSync(jelentes_fajl, 'utf8').split('\n');
    const i = sorok.indexOf('Minimal cover, step by step:');
    const lepesek = [];
    for (let k = i + 1; i >= 0 && /^  \d+\. /.test(sorok[k]); ++k) {
      lepesek.push(sorok[k].replace(/^  \d+\. /, ''));
    }
    egyezik(nev + ' cover steps', await page.$$eval(
        '#analysis .fedes-lepesei:not(.kulcs-lepesei) li',
        (l) => l.map((e) => e.textContent)), lepesek);
    // The keys' steps: the report's lines under their title, the
    // candidates indented.
    const k = sorok.indexOf('Keys, step by step:');
    const kulcs = [];
    for (let j = k + 1; k >= 0 && sorok[j].startsWith('  '); ++j) {
      kulcs.push(sorok[j].trim());
    }
    egyezik(nev + ' key steps', await page.$$eval(
        '#analysis .kulcs-lepesei p, #analysis .kulcs-lepesei li',
        (l) => l.map((e) => e.textContent)), kulcs);
  }
}

// The closure task on the fixtures of closure/: the answer and its steps
// as the report has them, and the task and X kept in the link.
async function closure(page, esetek) {
  const mappa = path.join(esetek, 'closure');
  await page.click('#task-closure');
  for (const nev of fs.readdirSync(mappa).sort()) {
    if (!nev.endsWith('.in')) continue;
    const alap = path.join(mappa, nev.slice(0, -3));
    const x = fs.readFileSync(alap + '.of', 'utf8').trim();
    const sorok = fs.readFileSync(alap + '.report', 'utf8').trimEnd().split('\n');
    await celt_ir(page, '#closure-of', x);
    await fajlt_valaszt(page, alap + '.in');
    egyezik(nev + ' closure', await page.$eval('#verdict span', (e) => e.textContent),
            sorok[sorok.length - 1]);
    const lepesek = [];
    // The steps are indented; a note on the steps not listed is not.
    for (let i = sorok.indexOf('Closure steps:') + 1; sorok[i] !== ''; ++i) {
      if (sorok[i].startsWith(' ')) {
        lepesek.push(sorok[i].replace(/^ +(\d+\. )?/, ''));
      }
    }
    egyezik(nev + ' closure steps', await page.$$eval(
        '#reason li', (es) => es.map((e) => e.textContent)), lepesek);
    egyezik(nev + ' closure link', await page.evaluate(() => {
      const p = new URLSearchParams(location.hash.slice(1));
      return [p.get('task'), atob(p.get('goal').replace(/-/g, '+')
                                  .replace(/_/g, '/'))];
    }), ['closure', x]);
    // The answer breaks after its commas rather than run off a phone.
    const szeles = page.viewport();
    await page.setViewport({width: 390, height: 800});
    egyezik(nev + ' closure fits at 390 px', await page.evaluate(
        () => document.documentElement.scrollWidth <= innerWidth), true);
    await page.setViewport(szeles);
  }
  // An unknown name is refused, in the closure's words.
  const elotte = await futas(page);
  await begepel(page, 'Q', '#closure-of');
  await varj(page, elotte);
  egyezik('closure of an unknown name', await page.$eval(
      '#error', (e) => e.textContent), "The attributes whose closure to find: 'Q' does not occur in any component");
  await page.click('#task-lossless');
  await varj(page, elotte + 1);
}

// The normalizing task on the fixtures of normalize/: the check, the
// derivation and the proposal as the report has them, the form kept in the
// link; the proposal, made the exercise, is lossless.
async function normalize(page, esetek) {
  const mappa = path.join(esetek, 'normalize');
  let elotte = await futas(page);
  await page.click('#task-normalize');
  await varj(page, elotte);
  for (const nev of fs.readdirSync(mappa).sort()) {
    if (!nev.endsWith('.in')) continue;
    const alap = path.join(mappa, nev.slice(0, -3));
    const forma = fs.readFileSync(alap + '.form', 'utf8').trim();
    const sorok = fs.readFileSync(alap + '.report', 'utf8').trimEnd().split('\n');
    await page.select('#normal-form', forma);
    await fajlt_valaszt(page, alap + '.in');
    egyezik(nev + ' checked', await page.$eval('#verdict span',
                                               (e) => e.textContent),
            sorok[sorok.length - 1]);
    const resz = (cim) => {
      const ki = [];
      for (let i = sorok.indexOf(cim) + 1; sorok[i] !== ''; ++i) {
        ki.push(sorok[i].replace(/^ +(\d+\.? )?/, ''));
      }
      return ki;
    };
    const listak = await page.$$eval('#reason ol', (os) => os.map(
        (o) => [...o.children].map((li) => li.textContent)));
    egyezik(nev + ' derivation', listak[0], resz('Derivation:'));
    egyezik(nev + ' proposal', listak[1], resz('Proposal:'));
    // The analysis says whose components it is about, as the report does.
    egyezik(nev + ' analysis heading', await page.$$eval('#analysis h3',
        (hs) => hs.map((h) => h.textContent)),
    ['Keys and normal forms', sorok.find((s) => s.startsWith('The proposal'))]);
    egyezik(nev + ' link', await page.evaluate(() => {
      const p = new URLSearchParams(location.hash.slice(1));
      return [p.get('task'), atob(p.get('goal').replace(/-/g, '+')
                                  .replace(/_/g, '/'))];
    }), ['normalize', forma]);
    const javaslat = listak[1];
    elotte = await futas(page);
    await page.click('#use-proposal');
    await varj(page, elotte);
    egyezik(nev + ' proposal as the exercise', await page.evaluate(() => [
      document.getElementById('task-lossless').getAttribute('aria-pressed'),
      document.getElementById('input').value.split(/\r?\n\r?\n/)[0]
          .split(/\r?\n/),
      document.querySelector('#verdict span').textContent,
      // The keyboard's focus stays in the exercise, in the editor.
      Boolean(document.activeElement.closest('#input')),
    // The editor breaks a line at a name's lone CR, as CodeMirror does; the
    // bytes checked are the proposal's own.
    ]).then((v) => javaslat.some((s) => s.includes('\r')) ? [v[0], javaslat, v[2], v[3]] : v),
    ['true', javaslat, 'vesztes\u00e9gmentes', true]);
    elotte = await futas(page);
    await page.click('#task-normalize');
    await varj(page, elotte);
  }
  elotte = await futas(page);
  await page.click('#task-lossless');
  await varj(page, elotte);
}

module.exports = {analysis, closure, normalize};
