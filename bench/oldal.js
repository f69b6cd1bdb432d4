#!/usr/bin/env node
// Times the page in headless Chromium, opened from file://: how long after
// loading it shows the worked example's verdict, and how long a reverse
// chain of 2000 takes from choosing the file to its verdict.
//
// usage: node bench/oldal.js [PAGE] [--runs N]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const args = process.argv.slice(2);
const runs = args.includes('--runs') ? Number(args[args.indexOf('--runs') + 1]) : 5;
const page_path = path.resolve(args.find((a) => a.endsWith('.html')) ||
                               'build-web/web/index.html');

function median(xs) {
  const s = xs.slice().sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

(async () => {
  const n = 2000;
  let chain = '';
  for (let i = 0; i < n; ++i) chain += `X${i},X${i + 1}\n`;
  chain += '\n';
  for (let i = n - 1; i >= 0; --i) chain += `X${i}->X${i + 1}\n`;
  const chain_file = path.join(os.tmpdir(), 'felbontas-chain-2000.txt');
  fs.writeFileSync(chain_file, chain);
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--disable-component-update', '--no-first-run'],
  });
  const first = [], big = [];
  for (let k = 0; k < runs; ++k) {
    const page = await browser.newPage();
    const t0 = Date.now();
    await page.goto('file://' + page_path);
    await page.waitForFunction(
        () => document.getElementById('result').dataset.state === 'done');
    first.push(Date.now() - t0);
    const before = Number(await page.$eval('#result', (e) => e.dataset.run));
    const t1 = Date.now();
    await (await page.$('#file')).uploadFile(chain_file);
    await page.waitForFunction(
        (b) => Number(document.getElementById('result').dataset.run) > b,
        {timeout: 60000}, before);
    big.push(Date.now() - t1);
    await page.close();
  }
  await browser.close();
  console.log(`worked example verdict after loading: ${median(first)} ms ` +
              `(median of ${runs}; target < 1000)`);
  console.log(`reverse chain n=2000 verdict: ${median(big)} ms ` +
              `(median of ${runs}; target < 3000)`);
})();
