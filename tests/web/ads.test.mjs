// The game's own rewarded ads in the browser: one watched to the end pays the passes,
// one closed early pays nothing.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { closeBrowser, launch, openGame, probe, serveSite, shot, sleep, tap, until, untilHidden, untilVisible } from "./harness.mjs";

let server;
let browser;
before(async () => {
  server = await serveSite();
  browser = await launch();
});
after(async () => {
  await closeBrowser(browser);
  await server.close();
});

// The ad buttons take a tap once their ad has loaded (a few seconds after the start); a
// tap that took is given time to show, so that no second tap lands on the ad itself.
async function tapUntil(page, name, done, what) {
  for (let i = 0; i < 30; i++) {
    if (await page.evaluate((n) => wishwell.tapPoint(n), name)) await tap(page, name);
    for (let w = 0; w < 10; w++) {
      if (done(await probe(page))) return;
      await sleep(100);
    }
  }
  throw new Error(what);
}

test("an ad watched to the end gives the passes", async () => {
  const page = await openGame(browser, server.url);
  await tap(page, "FirstLaunchEn");
  await page.evaluate(() => wishwell.set("countBillets", 0));
  await tap(page, "WishButtons[1]");
  await tap(page, "PullOne_2");
  await untilVisible(page, "NoBilletsBg");
  await tapUntil(page, "PassesAdButton", (p) => p.visible.includes("AdOverlay"), "the passes ad never started");
  await shot(page, "ad_house");
  assert.equal((await probe(page)).fields.countBillets, 0, "nothing before the end");
  // The reward comes on the frame after the ad's end.
  const done = await until(page, "the reward", (p) => p.fields.countBillets !== 0, 10000);
  assert.ok(!done.visible.includes("AdOverlay"));
  assert.equal(done.fields.countBillets, 160, done.log.join("\n"));
  assert.ok(done.log.some((l) => l.includes("Complete +160")), done.log.join("\n"));
});

test("an ad closed early gives nothing", async () => {
  const page = await openGame(browser, server.url);
  await tap(page, "FirstLaunchEn");
  await page.evaluate(() => wishwell.set("countBillets", 0));
  await tap(page, "WishButtons[1]");
  await tap(page, "PullOne_2");
  await untilVisible(page, "NoBilletsBg");
  await tapUntil(page, "PassesAdButton", (p) => p.visible.includes("AdOverlay"), "the passes ad never started");
  await tapUntil(page, "AdClose", (p) => !p.visible.includes("AdOverlay"), "the ad would not close");
  await sleep(6000); // past the ad's whole length: nothing comes late
  const p = await probe(page);
  assert.equal(p.fields.countBillets, 0);
  assert.ok(!p.log.some((l) => l.includes("Complete +160")), p.log.join("\n"));
  await untilHidden(page, "AdOverlay");
});
