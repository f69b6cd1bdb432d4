'use strict';
// The page at its limits: a worker whose memory has passed 2 GB, where the
// module's addresses read negative as signed numbers, and one that runs
// out of memory altogether.
const {hibak, egyezik, letoltes} = require('./seged');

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
    /could not give this check the memory it needs \(\d+ MB were in use\)/
        .test(e.textContent)]), ['error', false, true]);
  await page.close();
}

module.exports = {memory};
