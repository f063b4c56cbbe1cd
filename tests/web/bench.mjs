// ./bench --web: what the browser build costs, measured in headless chromium on this
// machine, printed as one table (nothing here is asserted; the budgets are for reading).
//   bytes of a first visit (gzip, everything the service worker keeps included), navigation
//   start to the first drawn frame (first and repeat visit), main-thread time per frame while
//   the clip plays at 540 x 960, CPU of the page with the menu standing still, and memory
//   (JS heap + wasm memory) after a session over every screen.
// Usage: node tests/web/bench.mjs [IDLE_SECONDS] [DESKTOP_STARTUP_MS]
import { launch, closeBrowser, openGame, probe, serveSite, siteEntries, sleep, tap, untilVisible, until } from "./harness.mjs";

const idleSeconds = Number(process.argv[2] || 30);
const desktopStartup = process.argv[3] || "-";
const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const pct = (a, p) => [...a].sort((x, y) => x - y)[Math.min(a.length - 1, Math.floor(a.length * p))];

const server = await serveSite();
const browser = await launch();
const rows = [];
const row = (what, value, budget, note = "") => rows.push([what, value, budget, note]);
try {
  // A first visit: every byte the server sends until the offline copy is complete.
  server.reset();
  const context = await browser.createBrowserContext();
  const first = await openGame(browser, server.url, { context });
  await first.waitForFunction(
    async (count) => {
      if (!navigator.serviceWorker.controller) return false;
      const names = await caches.keys();
      return names.length === 1 && (await (await caches.open(names[0])).keys()).length >= count;
    },
    { timeout: 30000, polling: 100 },
    siteEntries(),
  );
  const firstVisitBytes = server.bytesSent();
  const firstFrame = [await first.evaluate(() => performance.getEntriesByName("wishwell-first-frame")[0].startTime)];
  await first.close();

  // Repeat visits (served by the service worker), and more first visits for a median.
  const repeat = [];
  for (let i = 0; i < 5; i++) {
    const p = await openGame(browser, server.url, { context });
    repeat.push(await p.evaluate(() => performance.getEntriesByName("wishwell-first-frame")[0].startTime));
    await p.close();
  }
  for (let i = 0; i < 4; i++) {
    const c = await browser.createBrowserContext();
    const p = await openGame(browser, server.url, { context: c });
    firstFrame.push(await p.evaluate(() => performance.getEntriesByName("wishwell-first-frame")[0].startTime));
    await c.close();
  }
  await context.close();

  // The clip at 540 x 960: main-thread time of each frame while it plays.
  const clipContext = await browser.createBrowserContext();
  const clip = await openGame(browser, server.url, { width: 540, height: 960, dpr: 1, context: clipContext });
  await tap(clip, "FirstLaunchEn");
  await tap(clip, "WishButtons[1]");
  await clip.evaluate(() => (wishwell.stats.frameTimes = []));
  await tap(clip, "PullTen_2");
  await untilVisible(clip, "PullVideo");
  await clip.evaluate(() => (wishwell.stats.frameTimes = []));
  await until(clip, "the clip's end", (p) => !p.visible.includes("PullVideo") || p.visible.includes("BgLoot"), 20000);
  const clipTimes = await clip.evaluate(() => wishwell.stats.frameTimes);
  await clip.evaluate(() => (wishwell.stats.frameTimes = null));

  // The menu standing still: CPU of the page's process and frames run over the window.
  await clipContext.close();
  const idleContext = await browser.createBrowserContext();
  const idle = await openGame(browser, server.url, { context: idleContext });
  await tap(idle, "FirstLaunchEn");
  await sleep(10000); // the start-up's own work (ad loads, the banner) is over by then
  const cdp = await idle.createCDPSession();
  const metrics = async () => Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  await cdp.send("Performance.enable");
  const before = await metrics();
  const framesBefore = (await probe(idle)).draw.framesRun;
  await sleep(idleSeconds * 1000);
  const after = await metrics();
  const framesIdle = (await probe(idle)).draw.framesRun - framesBefore;
  const taskSeconds = after.TaskDuration - before.TaskDuration;

  // Memory after a session over every screen.
  await tap(idle, "WishButtons[1]");
  await tap(idle, "PullOne_2");
  await untilVisible(idle, "BgLoot", 20000);
  await sleep(2000);
  await tap(idle, "BgLootTap");
  await untilVisible(idle, "PullTen_2");
  await tap(idle, "PullTen_2");
  await untilVisible(idle, "SkipBg");
  await tap(idle, "SkipBg");
  for (let i = 0; i < 40 && !(await probe(idle)).visible.includes("GetLootBgEndx10"); i++) {
    if ((await probe(idle)).visible.includes("RevealSkip")) await tap(idle, "RevealSkip");
    await sleep(250);
  }
  await tap(idle, "GridClose");
  for (const name of ["InventoryButton", "InventoryScript.BT_Heroes", "InventoryClose", "SettingsButton",
    "SettingsScript.BT_Heroes", "SettingsZh", "SettingsRu", "SettingsEn", "SettingsScript.BT_Konusi", "SettingsClose"]) {
    await untilVisible(idle, name);
    await tap(idle, name);
    await sleep(300);
  }
  await cdp.send("HeapProfiler.collectGarbage");
  const heap = (await metrics()).JSHeapUsedSize;
  const wasm = await idle.evaluate(() => wishwell.wasmBytes());
  await idleContext.close();

  const kb = (b) => `${(b / 1024).toFixed(0)} KB`;
  row("first visit, bytes sent (gzip)", kb(firstVisitBytes), "<= 1024 KB", "page, game, fonts, icons: all the offline copy");
  row("navigation start to first frame, first visit", `${median(firstFrame).toFixed(0)} ms`, "<= 300 ms", `median of ${firstFrame.length}; desktop start-up ${desktopStartup} ms`);
  row("navigation start to first frame, repeat visit", `${median(repeat).toFixed(0)} ms`, "<= 300 ms", `median of ${repeat.length}, from the service worker`);
  row("frame while the clip plays, 540x960", `${median(clipTimes).toFixed(2)} ms`, "<= 4 ms", `median of ${clipTimes.length} frames, 95th percentile ${pct(clipTimes, 0.95).toFixed(2)} ms`);
  row(`page CPU, menu still, ${idleSeconds} s`, `${((taskSeconds / idleSeconds) * 100).toFixed(3)} %`, "<= 1 %", `main-thread task time; frames run: ${framesIdle}`);
  row("JS heap + wasm memory after every screen", `${((heap + wasm) / 1048576).toFixed(1)} MB`, "<= 64 MB", `JS heap ${(heap / 1048576).toFixed(1)} MB, wasm ${(wasm / 1048576).toFixed(1)} MB`);
} finally {
  await closeBrowser(browser);
  await server.close();
}
const widths = [46, 12, 12];
console.log(["figure".padEnd(widths[0]), "value".padEnd(widths[1]), "budget".padEnd(widths[2]), "how"].join(" "));
for (const r of rows) console.log([r[0].padEnd(widths[0]), String(r[1]).padEnd(widths[1]), r[2].padEnd(widths[2]), r[3]].join(" "));
