#!/usr/bin/env node
// Times the page in headless Chromium, opened from file://: how long after
// loading it shows the worked example's verdict, how long a reverse chain
// of 2000 takes from choosing the file to its verdict, and, for inputs of
// 1 MB and 20 MB, the time to the verdict against felbontas-magyaraz --json
// on the same file and how far the tab's memory grew from choosing the
// file until the downloads were ready (the renderer process, where the
// page's worker runs too), against the file's size; and the latency of a
// key typed into the editor holding 1 MB, from the key to the next frame.
//
// usage: node bench/oldal.js [PAGE] [--runs N] [--magyaraz PATH]
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {lanc, sokSor, hosszuNevek} = require('./bemenetek');

const args = process.argv.slice(2);
const option = (name, fallback) =>
  args.includes(name) ? args[args.indexOf(name) + 1] : fallback;
const runs = Number(option('--runs', 5));
const magyaraz = path.resolve(option('--magyaraz', 'build/felbontas-magyaraz'));
const page_path = path.resolve(args.find((a) => a.endsWith('.html')) ||
                               'build-web/web/index.html');

function median(xs) {
  const s = xs.slice().sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

// The largest resident size of the renderer processes, in bytes.
function renderer_rss() {
  let max = 0;
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!cmd.includes('--type=renderer')) continue;
      const m = /VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'));
      if (m) max = Math.max(max, Number(m[1]) * 1024);
    } catch (e) { /* the process ended */ }
  }
  return max;
}

async function open(browser) {
  const page = await browser.newPage();
  const t0 = Date.now();
  await page.goto('file://' + page_path);
  await page.waitForFunction(
      () => document.getElementById('result').dataset.state === 'done');
  return [page, Date.now() - t0];
}

// Chooses the file; the time to its verdict and the tab's peak memory.
async function choose(page, file) {
  const before = Number(await page.$eval('#result', (e) => e.dataset.run));
  const start = renderer_rss();
  let peak = start;
  const timer = setInterval(() => { peak = Math.max(peak, renderer_rss()); }, 50);
  const t0 = Date.now();
  await (await page.$('#file')).uploadFile(file);
  await page.waitForFunction(
      (b) => Number(document.getElementById('result').dataset.run) > b &&
             document.getElementById('result').dataset.state !== 'busy',
      {timeout: 600000, polling: 20}, before);
  const ms = Date.now() - t0;
  const at_verdict = Math.max(peak, renderer_rss()) - start;
  await page.waitForFunction(() => {
    const r = document.getElementById('result');
    return r.dataset.downloads === r.dataset.run || r.dataset.state === 'error';
  }, {timeout: 600000});
  clearInterval(timer);
  const state = await page.$eval('#result', (e) => e.dataset.state);
  return {ms, at_verdict, growth: Math.max(peak, renderer_rss()) - start, state};
}

function cli_ms(file) {
  const t0 = process.hrtime.bigint();
  execFileSync(magyaraz, ['--json', file], {stdio: ['ignore', 'ignore', 'inherit'],
                                            maxBuffer: 1 << 30});
  return Number(process.hrtime.bigint() - t0) / 1e6;
}

(async () => {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'felbontas-bench-'));
  const write = (name, text) => {
    const p = path.join(tmp, name);
    fs.writeFileSync(p, text);
    return p;
  };
  const chain_file = write('chain-2000.txt', lanc(2000));
  const big = [
    ['1 MB, 87,000 rows', write('rows-1mb.txt', sokSor(1 << 20))],
    ['5 MB, 435,000 rows', write('rows-5mb.txt', sokSor(5 << 20))],
    ['20 MB, long names', write('names-20mb.txt', hosszuNevek(20 << 20))],
    ['20 MB, 1.7 million rows', write('rows-20mb.txt', sokSor(20 << 20))],
    ['20 MB, 120 columns (the worker past 2 GB)',
     write('rows-20mb-120.txt', sokSor(20e6, 120))],
  ];
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--disable-component-update', '--no-first-run'],
  });
  const first = [], chain_ms = [];
  for (let k = 0; k < runs; ++k) {
    const [page, ms] = await open(browser);
    first.push(ms);
    chain_ms.push((await choose(page, chain_file)).ms);
    await page.close();
  }
  console.log(`worked example verdict after loading: ${median(first)} ms ` +
              `(median of ${runs}; target < 1000)`);
  console.log(`reverse chain n=2000 verdict: ${median(chain_ms)} ms ` +
              `(median of ${runs}; target < 3000)`);
  for (const [label, file] of big) {
    const size = fs.statSync(file).size;
    const [page] = await open(browser);
    const r = await choose(page, file);
    await page.close();
    const mb = (b) => (b / (1 << 20)).toFixed(0) + ' MB';
    let line = `${label}: verdict (${r.state}) in ${r.ms} ms`;
    if (fs.existsSync(magyaraz)) {
      const c = cli_ms(file);
      line += `, felbontas-magyaraz --json ${c.toFixed(0)} ms ` +
              `(${(r.ms / c).toFixed(1)}x)`;
    }
    line += `; the tab grew by ${mb(r.at_verdict)} until the verdict ` +
            `(${(r.at_verdict / size).toFixed(1)}x the file), by ` +
            `${mb(r.growth)} until the downloads were ready ` +
            `(${(r.growth / size).toFixed(1)}x)`;
    console.log(line);
  }
  // Typing into 1 MB: each key, until the frame after it is drawn.
  const [page] = await open(browser);
  await page.$eval('#input', (e, s) => {
    e.value = s;
    e.dispatchEvent(new Event('input', {bubbles: true}));
  }, sokSor(1 << 20));
  await page.click('#input .cm-content');
  const keys = [];
  for (let k = 0; k < 40; ++k) {
    const t0 = process.hrtime.bigint();
    await page.keyboard.type(k % 2 ? 'x' : ',');
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
    keys.push(Number(process.hrtime.bigint() - t0) / 1e6);
  }
  await page.close();
  const sorted = keys.slice().sort((a, b) => a - b);
  console.log(`typing into 1 MB: ${median(keys).toFixed(1)} ms a key (median of 40), ` +
              `slowest ${sorted[sorted.length - 1].toFixed(1)} ms (target < 50)`);
  await browser.close();
  fs.rmSync(tmp, {recursive: true});
})();
