// Reliability in the browser: the browser process is killed by its id at random moments
// while the game saves as fast as it can; after each kill the game must open on an intact
// store holding the last save the page saw acknowledged, or a later one.
// WISHWELL_WEB_KILLS sets how many kills (100 unless told).
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { launch, openGame, probe, serveSite, sleep } from "./harness.mjs";

const KILLS = Number(process.env.WISHWELL_WEB_KILLS || 100);

function exited(proc) {
  return proc.exitCode !== null || proc.signalCode !== null
    ? Promise.resolve()
    : new Promise((resolve) => proc.once("exit", resolve));
}

test(`the browser killed ${KILLS} times while saving: no torn store, no acknowledged save lost`, { timeout: 900000 }, async () => {
  const server = await serveSite();
  const profile = mkdtempSync(join(tmpdir(), "wishwell-kills-"));
  let acknowledged = -1; // the highest value whose save the page saw complete
  let seed = 12345;
  const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
  let torn = 0;
  let lost = 0;
  let savesSeen = 0;
  try {
    for (let kill = 0; kill <= KILLS; kill++) {
      const browser = await launch({ userDataDir: profile });
      const page = await openGame(browser, server.url, { context: browser.defaultBrowserContext() });
      const p = await probe(page);
      if (acknowledged >= 0) {
        if (p.store.damaged !== 0 || p.store.source === 0) torn++;
        const restored = p.fields.countBillets;
        if (restored < acknowledged) lost++;
        assert.equal(p.store.damaged, 0, `kill ${kill}: the store was damaged: ${p.log.join(" | ")}`);
        assert.ok(restored >= acknowledged, `kill ${kill}: restored ${restored}, acknowledged ${acknowledged}`);
      }
      if (kill === KILLS) {
        await browser.close();
        break;
      }
      // Each save carries a larger value; the page says which values are on disk.
      page.on("console", (m) => {
        const hit = /^ww-ack (\d+)$/.exec(m.text());
        if (hit) {
          acknowledged = Math.max(acknowledged, Number(hit[1]));
          savesSeen++;
        }
      });
      const start = Math.max(p.fields.countBillets, acknowledged) + 1;
      await page.evaluate((first) => {
        const values = new Map();
        wishwell.onSaved = (sequence) => {
          if (values.has(sequence)) console.log(`ww-ack ${values.get(sequence)}`);
        };
        let v = first;
        const storm = () => {
          wishwell.set("countBillets", v);
          values.set(wishwell.save(), v);
          v++;
          setTimeout(storm, 0);
        };
        storm();
      }, start);
      await sleep(150 + random() * 700);
      const proc = browser.process();
      process.kill(proc.pid, "SIGKILL");
      await exited(proc);
      await browser.disconnect().catch(() => {});
    }
  } finally {
    await server.close();
    rmSync(profile, { recursive: true, force: true });
  }
  console.log(`browser kills: ${KILLS}, saves acknowledged: ${savesSeen}, torn: ${torn}, lost acknowledged saves: ${lost}`);
  assert.ok(savesSeen > KILLS, `saves were acknowledged between kills: ${savesSeen}`);
});
