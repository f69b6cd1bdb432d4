'use strict';
// The dark scheme: taken from the system, overridden by the switch, which
// is remembered; axe-core clean in its states; the marks of a step still
// tell apart; screenshots at 390 and 1280 px to look at.
const path = require('path');
const {egyezik, futas, varj, begepel, nyelvre, axe_vizsgal, lepesre} = require('./seged');

async function tema(page) {
  return page.evaluate(() => [document.documentElement.dataset.tema,
    document.getElementById('theme').getAttribute('aria-pressed')]);
}

// The relative luminance of a computed colour, as WCAG defines it.
async function fenyesseg(page, szelekto, tulajdonsag) {
  return page.$eval(szelekto, (e, t) => {
    const [r, g, b] = getComputedStyle(e)[t].match(/[\d.]+/g).map(Number);
    const l = (c) => {
      const x = c / 255;
      return x <= 0.03928 ? x / 12.92 : ((x + 0.055) / 1.055) ** 2.4;
    };
    return 0.2126 * l(r) + 0.7152 * l(g) + 0.0722 * l(b);
  }, tulajdonsag);
}

async function dark(browser, oldal, kepek) {
  const page = await browser.newPage();
  // Firefox through WebDriver BiDi may not emulate the media feature; there
  // the switch stands in for the system's choice.
  let rendszer = true;
  try {
    await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: 'dark'}]);
  } catch (e) {
    rendszer = false;
  }
  await page.setViewport({width: 1280, height: 800});
  await page.goto('file://' + oldal);
  await page.waitForFunction(
      () => document.getElementById('result').dataset.state === 'done',
      {timeout: 30000});
  await page.evaluate(() => localStorage.removeItem('felbontas.tema'));
  if (rendszer) {
    egyezik('dark from the system', await tema(page), ['sotet', 'true']);
  } else {
    await page.click('#theme');
  }
  egyezik('dark page', await fenyesseg(page, 'body', 'backgroundColor') < 0.05, true);
  egyezik('light text', await fenyesseg(page, 'body', 'color') > 0.6, true);

  const vizsgal = (cimke) => axe_vizsgal(page, 'dark: ' + cimke);
  const allapotok = [
    ['worked, mid-step', async () => {
      await page.click('[data-pelda="worked.txt"]');
      return true;
    }],
    ['MVD, a row added', async () => {
      await page.click('[data-pelda="mvd.txt"]');
      return true;
    }],
    ['lossy', async () => {
      await page.click('[data-pelda="lossy.txt"]');
      return false;
    }],
    ['error', async () => {
      await begepel(page, 'A,B\n\nB->D\n');
      return false;
    }],
    ['normalize', async () => {
      await page.click('[data-pelda="library.txt"]');
      return false;
    }],
  ];
  for (const szeles of [1280, 390]) {
    await page.setViewport({width: szeles, height: 800});
    for (const [nev, tesz] of allapotok) {
      const elotte = await futas(page);
      const lepes = await tesz();
      await varj(page, elotte);
      if (nev === 'normalize') {
        const e = await futas(page);
        await page.click('#task-normalize');
        await varj(page, e);
      }
      if (lepes) await lepesre(page, 1);
      await vizsgal(`${nev} at ${szeles} px`);
      if (kepek && nev === 'worked, mid-step') {
        await page.screenshot({path: path.join(kepek, `sotet-${szeles}.png`),
                               fullPage: true});
      }
      if (nev === 'MVD, a row added' && szeles === 1280) {
        // Each mark keeps a look of its own: the changed cell, an agreeing
        // cell, a plain a- and b-symbol, and the label of an added row.
        const jelek = await page.evaluate(() => {
          const nez = (s) => {
            const e = document.querySelector('#tableau-box ' + s);
            if (!e) return null;
            const c = getComputedStyle(e);
            return c.backgroundColor + ' | ' + c.boxShadow;
          };
          return ['td[data-role="changed"]', 'td[data-role="agree"]',
                  'td.a:not([data-role])', 'td.b:not([data-role])',
                  'tr.uj th'].map(nez);
        });
        const meglevo = jelek.filter((j) => j !== null);
        egyezik('dark: the marks present', meglevo.length >= 4, true);
        egyezik('dark: every mark looks its own', new Set(meglevo).size,
                meglevo.length);
      }
      if (nev === 'normalize') {
        const e = await futas(page);
        await page.click('#task-lossless');
        await varj(page, e);
      }
    }
  }
  await page.setViewport({width: 1280, height: 800});
  await nyelvre(page, 'hu');
  await vizsgal('Hungarian');
  egyezik('the switch in Hungarian', await page.$eval('#theme', (b) => b.textContent),
          'Sötét színek');
  await nyelvre(page, 'en');

  // The switch overrides the system and is remembered with the language.
  await page.click('#theme');
  egyezik('switched to light', await tema(page), ['vilagos', 'false']);
  egyezik('light page', await fenyesseg(page, 'body', 'backgroundColor') > 0.9, true);
  await page.reload();
  await page.waitForFunction(
      () => document.getElementById('result').dataset.state === 'done',
      {timeout: 30000});
  egyezik('light after reloading', await tema(page), ['vilagos', 'false']);
  await page.click('#theme');
  egyezik('switched back to dark', await tema(page), ['sotet', 'true']);
  // A handout prints light whatever the screen shows (where the browser
  // emulates print media: WebDriver BiDi does not).
  let nyomtat = true;
  try {
    await page.emulateMediaType('print');
  } catch (e) {
    nyomtat = false;
    console.log('dark: the print check is skipped: this browser does not emulate print');
  }
  if (nyomtat) {
    egyezik('prints light', await fenyesseg(page, 'body', 'backgroundColor') > 0.9, true);
    await page.emulateMediaType(null);
  }
  await page.evaluate(() => localStorage.removeItem('felbontas.tema'));
  await page.close();
}

module.exports = {dark};
