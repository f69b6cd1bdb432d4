'use strict';
// The page as a classroom tool: every width, the marks and scrolling of a
// step, the busy state, big inputs, one encoding, axe-core, the keyboard,
// Hungarian, links, the step list, print, LaTeX and practice.
const fs = require('fs');
const path = require('path');
const {execFileSync} = require('child_process');
const {hibak, egyezik, futas, varj, fajlt_valaszt, letoltes, begepel,
       nyelvre, celt_ir, axe_vizsgal, lepesre} = require('./seged');
const {lanc, sokSor} = require('../../bench/bemenetek');

const ESETEK = path.join(__dirname, '..', 'cases');

// Twelve components over ten columns: its 64 steps reach rows and columns
// that a laptop's box does not show at once.
const RACS_12X10 = 'E,F,H\nA,C,G\nE,F,H\nA,D,H\nC,H,J\nC,F,J\nA,D,J\nB,F,I\n' +
    'A,B,G\nA,D,I\nB,G,H\nB,C,G\n\nA->B\nB->C\nC->D\nD->E\nE->F\nF->G\nG->H\n' +
    'H->I\nI->J\nJ->A\n';

async function lathato(page, szelekto) {
  return page.$eval(szelekto, (e) => e.offsetParent !== null &&
                                     getComputedStyle(e).visibility !== 'hidden');
}

// No width from 360 px up is wider than the window, whatever the tableau;
// the header row and the labels stay in view; labels do not wrap.
async function layout(page, kepek) {
  const esetek = [
    ['worked', null],
    ['12x10', RACS_12X10],
    ['30 columns', (() => {
      const nevek = Array.from({length: 30}, (_, i) => 'Attribute' + i);
      return nevek.slice(0, 15).join(',') + '\n' + nevek.slice(14).join(',') +
             '\n\nAttribute0->Attribute29\n';
    })()],
    ['long names', 'A' + 'x'.repeat(300) + ',B\nB,C\n\nB->C\n'],
  ];
  for (const [nev, szoveg] of esetek) {
    if (szoveg === null) {
      const elotte = await futas(page);
      await page.click('[data-pelda="worked.txt"]');
      await varj(page, elotte);
    } else {
      const elotte = await futas(page);
      await begepel(page, szoveg);
      await varj(page, elotte);
    }
    for (const szeles of [360, 390, 768, 1024, 1280, 1920]) {
      await page.setViewport({width: szeles, height: 800});
      const [teljes, ablak] = await page.evaluate(
          () => [document.documentElement.scrollWidth, innerWidth]);
      egyezik(`${nev} at ${szeles} px fits`, teljes <= ablak, true);
      const tordelt = await page.$$eval('#tableau tbody th', (ths) => ths.filter(
          (th) => th.getClientRects().length > 1 ||
                  th.offsetHeight > 2 * parseFloat(getComputedStyle(th).fontSize)).length);
      egyezik(`${nev} at ${szeles} px: row labels on one line`, tordelt, 0);
      if (kepek && nev === '12x10' && [360, 1024, 1920].includes(szeles)) {
        await page.screenshot({path: path.join(kepek, `oldal-${szeles}.png`),
                               fullPage: true});
      }
    }
  }
  await page.setViewport({width: 1024, height: 700});
  const ragad = await page.$$eval('#tableau thead th, #tableau tbody th',
                                  (ths) => ths.every((th) => getComputedStyle(th).position === 'sticky'));
  egyezik('header and labels are sticky', ragad, true);
}

// Each step's changed cells are in the box's view, past its sticky header
// and labels, and so are its agreeing rows (their height: the box may be
// too narrow for both rows' left-hand cells and the changed ones); the
// step's dependency is marked in the gutter.
async function scrolling(page) {
  const peldak = path.join(__dirname, '..', '..', 'examples');
  const esetek = [
    ['12x10', RACS_12X10, 1024],
    ['library', fs.readFileSync(path.join(peldak, 'library.txt'), 'latin1'), 1280],
    ['library', fs.readFileSync(path.join(peldak, 'library.txt'), 'latin1'), 390],
    ['multivalued', fs.readFileSync(path.join(peldak, 'mvd.txt'), 'latin1'), 390],
  ];
  for (const [nev, be, szeles] of esetek) {
    await page.setViewport({width: szeles, height: 700});
    const elotte = await futas(page);
    await begepel(page, be);
    await varj(page, elotte);
    await lepesenkentLat(page, `${nev} at ${szeles} px`);
  }
  await page.setViewport({width: 1024, height: 700});
  const elotte = await futas(page);
  await begepel(page, RACS_12X10);
  await varj(page, elotte);
  await lepesre(page, 1);
  // Step 1 applies A->B, the first dependency, on line 14.
  egyezik('dependency marked in the gutter', await page.$eval(
      '.cm-lineNumbers .lepes-sor', (e) => e.textContent), '14');
  const sorszamok = await page.$$eval('.cm-lineNumbers .cm-gutterElement', (d) => d.length);
  egyezik('gutter draws what is in view', sorszamok > 5 && sorszamok < 40, true);
}

async function lepesenkentLat(page, cimke) {
  const n = await page.$eval('#step', (e) => Number(e.max));
  const kiesok = [];
  let reszben = 0;
  for (let k = 1; k <= n; ++k) {
    await lepesre(page, k);
    const kint = await page.evaluate(() => {
      const doboz = document.getElementById('tableau-box');
      const d = doboz.getBoundingClientRect();
      const fej = doboz.querySelector('thead').getBoundingClientRect().bottom;
      const cimke = doboz.querySelector('tbody th').getBoundingClientRect().right;
      const cellak = doboz.querySelectorAll('td[data-role]');
      // A changed cell is in view; no marked cell is even partly beneath
      // the header or the labels; where the box is wide enough for all,
      // all are in view.
      let rossz = 0;
      let kivul = 0;
      const bal = d.left + doboz.clientLeft;
      const teteje = d.top + doboz.clientTop;
      for (const c of cellak) {
        const r = c.getBoundingClientRect();
        const benne = r.top >= fej - 1 && r.bottom <= teteje + doboz.clientHeight + 1 &&
                      r.left >= cimke - 1 && r.right <= bal + doboz.clientWidth + 1;
        const alatta = (r.right > bal + 1 && r.left < cimke - 1) ||
                       (r.bottom > teteje + 1 && r.top < fej - 1);
        if (alatta || (c.dataset.role === 'changed' && !benne)) ++rossz;
        if (!benne) ++kivul;
      }
      const rs = Array.from(cellak, (c) => c.getBoundingClientRect());
      const fer = Math.max(...rs.map((r) => r.right)) - Math.min(...rs.map((r) => r.left)) <=
                      doboz.clientWidth - (cimke - bal) &&
                  Math.max(...rs.map((r) => r.bottom)) - Math.min(...rs.map((r) => r.top)) <=
                      doboz.clientHeight - (fej - teteje);
      return [cellak.length, rossz, kivul, fer];
    });
    if (kint[0] === 0 || kint[1] > 0) kiesok.push(k);
    if (kint[2] > 0 && kint[3]) ++reszben;
  }
  egyezik(cimke + ': every step\'s marked cells in view', kiesok, []);
  egyezik(cimke + ': the agreeing cells in view too where they fit', reszben, 0);
}

// From the first moment of a run: no verdict, no grid, no download, and a
// word that it is checking. The same file runs again when chosen again; a
// failing worker ends in an error; a large run's worker is replaced.
async function busy(page) {
  // After a refusal, so that its message must go too.
  const elso = await futas(page);
  await begepel(page, 'A,B\n\nB->D\n');
  await varj(page, elso);
  const allapot = await page.evaluate((s) => {
    const $ = (id) => document.getElementById(id);
    $('input').value = s;
    $('input').dispatchEvent(new Event('input', {bubbles: true}));
    $('check').click();
    return {
      state: $('result').dataset.state,
      verdict: $('verdict').textContent,
      reason: $('reason').textContent,
      cells: $('tableau').querySelectorAll('td').length,
      steps: $('steps').children.length,
      hrefs: ['download-output', 'download-report', 'download-json',
              'download-latex'].map((id) => [$(id).hasAttribute('href'),
                                             $(id).getAttribute('aria-disabled')]),
      status: !$('status').hidden && $('status').textContent,
      error: $('error').hidden,
    };
  }, lanc(4000));
  egyezik('busy at once', allapot, {
    state: 'busy', verdict: '', reason: '', cells: 0, steps: 0,
    hrefs: Array(4).fill([false, 'true']), status: 'Checking…', error: true});
  await page.waitForFunction(
      () => document.getElementById('result').dataset.state === 'done',
      {timeout: 60000});

  const fajl = path.join(ESETEK, 'magyaraz', 'worked.in');
  await fajlt_valaszt(page, fajl);
  const elotte = await futas(page);
  await fajlt_valaszt(page, fajl);
  egyezik('the same file runs again', await futas(page), elotte + 1);
}

// The page's own worker, made to fail inside its async run (it is sent no
// input): the failure must still reach the page.
async function workerError(browser, oldal) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.rosszDolgozo = true;
    window.dolgozok = 0;
    const Eredeti = window.Worker;
    window.Worker = class extends Eredeti {
      constructor(url, o) {
        ++window.dolgozok;
        if (window.rosszDolgozo) {
          const x = new XMLHttpRequest();
          x.open('GET', url, false);
          x.send();
          url = URL.createObjectURL(new Blob([x.responseText +
              '\nconst valodi = onmessage;\n' +
              'onmessage = (e) => valodi({data: {...e.data, bajtok: null}});\n'],
          {type: 'text/javascript'}));
        }
        super(url, o);
      }
    };
  });
  // The worker's own failure is expected here; any other is not.
  page.on('pageerror', (e) => {
    if (!/null/.test(e.message)) hibak.push('page error: ' + e.stack);
  });
  await page.goto('file://' + oldal);
  await page.waitForFunction(
      () => document.getElementById('result').dataset.state === 'error',
      {timeout: 30000});
  egyezik('worker error shown', await page.$eval('#error', (e) => [
    e.hidden, /^The check failed in the browser: .*null/.test(e.textContent)]),
  [false, true]);
  await page.evaluate(() => { window.rosszDolgozo = false; });
  let elotte = await futas(page);
  await page.click('#check');
  await varj(page, elotte);
  egyezik('a fresh worker after the error', await page.$eval(
      '#verdict span', (e) => e.textContent), 'veszteségmentes');

  // A run that grows the worker's memory: its worker is replaced.
  const dolgozok = await page.evaluate(() => window.dolgozok);
  elotte = await futas(page);
  await page.$eval('#input', (e, s) => {
    e.value = s;
    e.dispatchEvent(new Event('input', {bubbles: true}));
    document.getElementById('check').click();
  }, sokSor(1 << 20));
  await varj(page, elotte);
  egyezik('large run verdict', await page.$eval('#result', (e) => e.dataset.state), 'done');
  elotte = await futas(page);
  await page.click('[data-pelda="worked.txt"]');
  await varj(page, elotte);
  egyezik('worker replaced after a large run',
          await page.evaluate(() => window.dolgozok), dolgozok + 1);
  await page.close();
}

// A file's bytes go unchanged until edited; edited Latin-2 text stays
// Latin-2, so its output file is felbontas's; text beyond Latin-2 is UTF-8,
// with a note.
async function encoding(page) {
  const alap = path.join(ESETEK, 'lower_case_and_latin2');
  await fajlt_valaszt(page, alap + '.in');
  const vart = Array.from(fs.readFileSync(alap + '.out'));
  egyezik('Latin-2 file as read', await letoltes(page, 'download-output'), vart);
  let elotte = await futas(page);
  await page.$eval('#input', (e) => {
    e.value += 'x';
    e.value = e.value.slice(0, -1);
    e.dispatchEvent(new Event('input', {bubbles: true}));
  });
  await varj(page, elotte);
  egyezik('edited Latin-2 file', await letoltes(page, 'download-output'), vart);
  egyezik('no encoding note', await page.$eval('#encoding-note', (e) => e.hidden), true);
  elotte = await futas(page);
  await begepel(page, 'Név,☃\nNév\n\n');
  await varj(page, elotte);
  egyezik('beyond Latin-2: UTF-8 names, 0xE9 verdict',
          await letoltes(page, 'download-output'), Array.from(Buffer.concat([
            Buffer.from('Név,☃\nNév\n\n', 'utf8'),
            Buffer.from('\nvesztes\xe9gmentes\n', 'latin1')])));
  egyezik('encoding note shown', await page.$eval('#encoding-note', (e) => e.hidden), false);
  elotte = await futas(page);
  await begepel(page, 'Név,Ár\nNév\n\n');
  await varj(page, elotte);
  egyezik('typed Latin-2 text', await letoltes(page, 'download-output'),
          Array.from(Buffer.from('N\xe9v,\xc1r\nN\xe9v\n\n\nvesztes\xe9gmentes\n',
                                 'latin1')));
}

// Every state axe-core can see, at desktop and phone width.
async function accessibility(page) {
  const vizsgal = (cimke) => axe_vizsgal(page, cimke);
  const allapotok = [
    ['worked', () => page.click('[data-pelda="worked.txt"]')],
    ['lossy', () => page.click('[data-pelda="lossy.txt"]')],
    ['error', () => begepel(page, 'A,B\n\nB->D\n')],
    ['too large to draw', () => fajlt_valaszt(page, path.join(
        ESETEK, 'magyaraz', 'too_wide.in'))],
    ['implication', () => page.click('#task-implies')],
    ['closure', () => page.click('#task-closure')],
    ['normalize', () => page.click('#task-normalize')],
  ];
  for (const szeles of [1280, 1024, 390]) {
    await page.setViewport({width: szeles, height: 800});
    for (const [nev, tesz] of allapotok) {
      const elotte = await futas(page);
      await tesz();
      await varj(page, elotte);
      await vizsgal(`${nev} at ${szeles} px`);
      if (nev === 'lossy') {
        await lepesre(page, 0);
        await vizsgal(`mid-step at ${szeles} px`);
      }
    }
    const elotte = await futas(page);
    await page.click('#task-lossless');
    await varj(page, elotte);
  }
  await page.setViewport({width: 1280, height: 800});
  await nyelvre(page, 'hu');
  await vizsgal('Hungarian');
  await page.click('#practice');
  await vizsgal('practice');
  await page.click('#practice');
  await nyelvre(page, 'en');
  await page.$eval('#input', (e) => {
    e.value += ' ';
    e.dispatchEvent(new Event('input', {bubbles: true}));
  });
  await vizsgal('stale');
  await varj(page, await futas(page) - 1);
  await page.$eval('#input', (e, s) => {
    e.value = s;
    e.dispatchEvent(new Event('input', {bubbles: true}));
    document.getElementById('check').click();
  }, lanc(4000));
  await vizsgal('busy');
  await page.waitForFunction(
      () => document.getElementById('result').dataset.state === 'done',
      {timeout: 60000});
}

// Arrow keys step only where the step controls or the tableau have focus;
// the slider says its step; the live region says the verdict and the step,
// not the grid.
async function keys(page) {
  await page.setViewport({width: 1024, height: 500});
  const elotte = await futas(page);
  await begepel(page, RACS_12X10);
  await varj(page, elotte);
  const lepes = () => page.$eval('#step', (e) => Number(e.value));
  await page.click('#step-first');
  await page.focus('#check');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('End');
  egyezik('keys elsewhere leave the step', await lepes(), 0);
  egyezik('keys elsewhere scroll the page', await page.evaluate(() => scrollY) > 0, true);
  await page.focus('#tableau-box');
  await page.keyboard.press('ArrowRight');
  egyezik('right arrow in the tableau steps', await lepes(), 1);
  await page.keyboard.press('ArrowDown');
  egyezik('down arrow in the tableau scrolls, not steps', await lepes(), 1);
  await page.keyboard.press('End');
  egyezik('End in the tableau', await lepes(), 64);
  const sideways = () => page.$eval('#tableau-box', (e) => e.scrollLeft);
  const elotteBal = await sideways();
  await page.keyboard.down('Shift');
  await page.keyboard.press(elotteBal > 0 ? 'ArrowLeft' : 'ArrowRight');
  await page.keyboard.up('Shift');
  egyezik('Shift+arrow scrolls the tableau sideways, not steps',
          [await sideways() !== elotteBal, await lepes()], [true, 64]);
  egyezik('tableau box focusable', await page.$eval(
      '#tableau-box', (e) => [e.tabIndex, e.getAttribute('aria-label')]), [0, 'Tableau']);
  await lepesre(page, 5);
  const mondat = await page.$eval('#step-text', (e) => e.textContent);
  egyezik('slider says its step', await page.$eval(
      '#step', (e) => e.getAttribute('aria-valuetext')), 'step 5 of 64: ' + mondat);
  egyezik('live region: verdict and step', await page.$eval(
      '#announce', (e) => [e.getAttribute('aria-live'), e.textContent]),
  ['polite', 'veszteségmentes (lossless). ' + mondat]);
  egyezik('the grid is no live region', await page.$$eval(
      '[aria-live]', (l) => l.filter((e) => !e.closest('.cm-editor')).map((e) => e.id)),
  ['announce', 'present-text']);
}

// Hungarian throughout: examples, glosses, title.
async function hungarian(page) {
  await nyelvre(page, 'hu');
  let elotte = await futas(page);
  await page.click('[data-pelda="lossy.txt"]');
  await varj(page, elotte);
  egyezik('Hungarian page', await page.evaluate(() => [
    document.title,
    Array.from(document.querySelectorAll('#peldak button'), (b) => b.textContent),
    document.getElementById('verdict').textContent,
  ]), ['felbontas: tábla (chase) teszt',
       ['Kidolgozott példa', 'Veszteséges példa', 'Könyvtári példa', 'Többértékű példa',
        'Összekapcsolási példa'],
       'nem veszteségmentes']);
  await nyelvre(page, 'en');
  egyezik('English glosses', await page.$eval('#verdict', (e) => e.textContent),
          'nem veszteségmentes (not lossless)');
}

// The address carries the exercise; opening it restores and runs it; any
// bytes survive; the button copies it.
async function share(browser, page, oldal) {
  const esetek = [
    [path.join(ESETEK, 'lower_case_and_latin2.in'), null],
    [path.join(ESETEK, 'implies', 'fd_follows.in'),
     fs.readFileSync(path.join(ESETEK, 'implies', 'fd_follows.goal'), 'utf8').trim()],
  ];
  for (const [fajl, cel] of esetek) {
    if (cel !== null) {
      await page.click('#task-implies');
      await celt_ir(page, '#goal', cel);
    }
    await fajlt_valaszt(page, fajl);
    const cim = await page.evaluate(() => location.href);
    egyezik('address carries ' + path.basename(fajl),
            /#k=\d+\.[0-9a-f]{8}&in=/.test(cim), true);
    const masik = await browser.newPage();
    await masik.goto(cim);
    await masik.waitForFunction(
        () => document.getElementById('result').dataset.state === 'done',
        {timeout: 30000});
    const olvas = (p) => p.evaluate((kerdes) => [
      document.getElementById('input').value,
      document.getElementById('verdict').textContent,
      kerdes && document.getElementById('goal').value,
      document.getElementById('task-implies').getAttribute('aria-pressed')],
    cel !== null);
    egyezik('link restores ' + path.basename(fajl), await olvas(masik), await olvas(page));
    if (cel === null) {
      egyezik('link keeps the bytes', await letoltes(masik, 'download-output'),
              Array.from(fs.readFileSync(fajl.replace(/\.in$/, '.out'))));
    }
    await masik.close();
  }
  await page.click('#share');
  await page.waitForFunction(
      () => document.getElementById('share-status').textContent !== '');
  const allapot = await page.$eval('#share-status', (e) => e.textContent);
  egyezik('share says what it did',
          ['The link is copied.', 'Copy the link from the address bar.'].includes(allapot),
          true);
  const elotte = await futas(page);
  await page.click('#task-lossless');
  await varj(page, elotte);
}

// The step list: every sentence; a click shows that step.
async function stepList(page) {
  await fajlt_valaszt(page, path.join(ESETEK, 'magyaraz', 'mvd_lossy.in'));
  const mondatok = await page.$$eval('#steps li', (l) => l.map((e) => e.textContent));
  egyezik('one item per step', mondatok.length, await page.$eval('#step', (e) => Number(e.max)));
  await page.click('#steps li:nth-child(2) button');
  egyezik('a click shows the step', await page.evaluate(() => [
    Number(document.getElementById('step').value),
    document.getElementById('step-text').textContent,
    document.querySelector('#steps [aria-current="step"]').textContent]),
  [2, mondatok[1], mondatok[1]]);
  egyezik('an ordered list', await page.$eval('#steps', (e) => e.tagName), 'OL');
  // Stepping down the list scrolls it by whole sentences: the first one in
  // view is never cut under the heading.
  await page.setViewport({width: 1280, height: 800});
  const elotte = await futas(page);
  await page.click('[data-pelda="library.txt"]');
  await varj(page, elotte);
  for (let k = 1; k <= 12; ++k) {
    await lepesre(page, k);
    egyezik(`library, step ${k}: the list's top at a sentence`, await page.$eval('#steps',
        (o) => o.scrollTop === 0 ||
               [...o.children].some((li) => li.offsetTop === o.scrollTop)), true);
  }
}

// Print media: Chromium emulates it; over WebDriver BiDi (Firefox) the
// page's print rules are applied as screen rules instead.
async function nyomtatasra(page, be, cdp) {
  if (cdp) {
    await page.emulateMediaType(be ? 'print' : 'screen');
    return;
  }
  await page.evaluate((be) => {
    if (!be) {
      document.getElementById('nyomtatas-proba').remove();
      return;
    }
    const szabalyok = [];
    for (const lap of document.styleSheets) {
      for (const r of lap.cssRules) {
        if (r instanceof CSSMediaRule && r.media.mediaText === 'print') {
          for (const x of r.cssRules) szabalyok.push(x.cssText);
        }
      }
    }
    const st = document.createElement('style');
    st.id = 'nyomtatas-proba';
    st.textContent = szabalyok.join('\n');
    document.head.appendChild(st);
  }, be);
}

// Print: a handout without controls, nothing clipped; in practice, with
// the answer hidden, nothing that tells it; in Chromium also a PDF to look
// at.
async function print(page, kepek, cdp) {
  await fajlt_valaszt(page, path.join(ESETEK, 'magyaraz', 'mvd_lossy.in'));
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  await nyomtatasra(page, true, cdp);
  await page.setViewport({width: 700, height: 1000});
  const lap = () => page.evaluate(() => {
    const lathato = (e) => e && e.getClientRects().length > 0 &&
                           getComputedStyle(e).display !== 'none';
    const $ = (s) => document.querySelector(s);
    return {
      controls: ['#check', '#file', '.lepteto', '#share', '#download-latex',
                 '#practice', '#tableau-box', '.peldak', '#input']
          .filter((s) => lathato($(s))),
      secret: ['#verdict', '#reason', '#counterexample', '#preservation',
               '#print-tables table.vegso', '#steps li']
          .filter((s) => lathato($(s))),
      shown: ['#print-input', '#verdict', '#reason', '#print-tables', '#steps',
              '#counterexample', '#preservation'].filter((s) => !lathato($(s))),
      tables: document.querySelectorAll('#print-tables table').length,
      input: $('#print-input').textContent === $('#input').value,
      wide: document.documentElement.scrollWidth <= innerWidth,
      clipped: Array.from(document.querySelectorAll('#print-tables table, #steps'))
          .filter((e) => e.scrollWidth > e.clientWidth + 1 ||
                         e.scrollHeight > e.clientHeight + 1).length,
    };
  });
  const {secret, ...egesz} = await lap();
  egyezik('print handout', egesz, {controls: [], shown: [], tables: 2, input: true,
                                   wide: true, clipped: 0});
  if (kepek) await page.pdf({path: path.join(kepek, 'nyomtatas.pdf'), format: 'A4'});
  await nyomtatasra(page, false, cdp);
  await page.click('#practice');
  await page.click('#step-first');
  await nyomtatasra(page, true, cdp);
  egyezik('practice prints no answer', (await lap()).secret, []);
  await nyomtatasra(page, false, cdp);
  await page.click('#practice');

  // 30 columns, lossy: the tableaux and the counterexample are cut into
  // column groups that fit the page, at a readable size, every column once.
  const nevek = Array.from({length: 30}, (_, i) => 'Attribute' + i);
  const elotte = await futas(page);
  await begepel(page, nevek.slice(0, 15).join(',') + '\n' + nevek.slice(14).join(',') +
                      '\n\nAttribute0->Attribute29\n');
  await varj(page, elotte);
  await nyomtatasra(page, true, cdp);
  egyezik('a wide tableau printed in column groups', await page.evaluate(() => {
    const csoportok = (sel) => Array.from(document.querySelectorAll(sel)).filter(
        (t) => t.getClientRects().length > 0);
    const oszlopok = (ts) => ts.reduce((n, t) => n + t.rows[0].cells.length - 1, 0);
    const tablak = [...csoportok('#print-tables table'), ...csoportok('#counterexample table')];
    return {
      initial_and_final: oszlopok(csoportok('#print-tables table')),
      counterexample: oszlopok(csoportok('#counterexample table')),
      fit: tablak.every((t) => t.getBoundingClientRect().right <= innerWidth),
      readable: tablak.every((t) => parseFloat(getComputedStyle(t).fontSize) >= 12),
    };
  }), {initial_and_final: 60, counterexample: 30, fit: true, readable: true});
  await nyomtatasra(page, false, cdp);
  await page.setViewport({width: 1280, height: 800});
}

// The LaTeX download is felbontas-magyaraz --latex's document.
async function latex(page, magyaraz) {
  const fajl = path.join(ESETEK, 'magyaraz', 'worked.in');
  await fajlt_valaszt(page, fajl);
  const kapott = Buffer.from(await letoltes(page, 'download-latex')).toString();
  if (magyaraz) {
    egyezik('LaTeX as felbontas-magyaraz --latex', kapott, execFileSync(
        magyaraz, ['--latex', fajl], {env: {LC_ALL: 'C'}}).toString());
  } else {
    egyezik('LaTeX document', kapott.startsWith('\\documentclass'), true);
  }
}

// Practice hides the answer until the last step, or until asked.
async function practice(page) {
  await fajlt_valaszt(page, path.join(ESETEK, 'magyaraz', 'lossy_textbook.in'));
  await page.click('#practice');
  let elotte = await futas(page);
  await fajlt_valaszt(page, path.join(ESETEK, 'magyaraz', 'mvd_lossy.in'));
  const latszik = async () => [await lathato(page, '#verdict'),
                               await lathato(page, '#reason'),
                               await lathato(page, '#counterexample'),
                               await lathato(page, '#answer-hidden')];
  egyezik('practice starts at step 0', await page.$eval('#step', (e) => e.value), '0');
  egyezik('practice hides the answer', await latszik(), [false, false, false, true]);
  egyezik('the live region keeps it', await page.$eval(
      '#announce', (e) => e.textContent.includes('veszteségmentes')), false);
  const titok = () => page.evaluate(() => [
    document.querySelectorAll('#steps li:not([hidden])').length,
    document.getElementById('preservation').offsetParent !== null,
    document.querySelector('.letoltesek a').offsetParent !== null]);
  egyezik('practice lists no step and hides the rest', await titok(),
          [0, false, false]);
  await page.click('#step-next');
  egyezik('still hidden mid-way', await latszik(), [false, false, false, true]);
  egyezik('the list grows with the steps shown', (await titok())[0], 1);
  await page.click('#step-last');
  egyezik('shown at the last step', await latszik(), [true, true, true, false]);
  await page.click('#step-first');
  egyezik('hidden again', await latszik(), [false, false, false, true]);
  await page.click('#show-answer');
  egyezik('shown when asked', await latszik(), [true, true, true, false]);
  elotte = await futas(page);
  await page.click('[data-pelda="worked.txt"]');
  await varj(page, elotte);
  egyezik('a new exercise hides it again', await latszik(), [false, false, false, true]);
  await page.click('#practice');
  egyezik('practice off shows it', await latszik(), [true, true, true, false]);
}

module.exports = {layout, scrolling, busy, workerError, encoding,
                  accessibility, keys, hungarian, share, stepList, print,
                  latex, practice};
