const puppeteer = require('puppeteer-core');
const {hibak} = require('/work/main/tests/web/seged');
const H = require('/work/main/tests/web/hatarok');
(async () => {
  const ff = process.env.FIREFOX;
  const b = await puppeteer.launch(ff ? {browser: 'firefox', executablePath: ff, headless: true} : {executablePath: '/usr/bin/chromium', args: ['--no-sandbox']});
  const t0 = Date.now();
  try { await H[process.argv[2]](b, '/work/main/' + (process.argv[3] || 'build-web/web/index.html')); } catch (e) { hibak.push(e.stack); }
  await b.close();
  console.log(Date.now() - t0, 'ms'); for (const h of hibak) console.log('FAIL', h); 
})();
