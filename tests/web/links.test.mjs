// Links leave the page only through the prompts' buttons, in a new tab without a handle on
// the game (noopener), and the page asks nothing of any other address.
import assert from "node:assert/strict";
import { test } from "node:test";
import { closeBrowser, launch, serveSite, tap, until } from "./harness.mjs";

test("the rating link opens in a new tab with noopener, and only same-origin requests are made", async () => {
  const server = await serveSite();
  const browser = await launch();
  try {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const elsewhere = [];
    page.on("request", (r) => {
      if (!r.url().startsWith(server.url)) elsewhere.push(r.url());
    });
    // The tab itself would need the network; what matters is how it is asked for.
    await page.evaluateOnNewDocument(() => {
      window.__opened = [];
      window.open = (...args) => {
        window.__opened.push(args);
        return null;
      };
    });
    await page.setViewport({ width: 405, height: 720, deviceScaleFactor: 2 });
    await page.goto(server.url, { waitUntil: "load" });
    await page.waitForFunction(() => globalThis.wishwell?.ready && wishwell.stats.framesDrawn > 0);
    await tap(page, "FirstLaunchEn");
    await page.evaluate(() => wishwell.setShown("MenuOcenit", true));
    await tap(page, "RateButton");
    const opened = await page.evaluate(() => window.__opened);
    assert.equal(opened.length, 1);
    const [url, target, features] = opened[0];
    assert.equal(url, "https://wishwell.example.org/rate");
    assert.equal(target, "_blank");
    assert.match(features, /\bnoopener\b/);
    await until(page, "the log line", (p) => p.log.includes("Open URL: https://wishwell.example.org/rate"));
    assert.deepEqual(elsewhere, [], "no request left the site");
  } finally {
    await closeBrowser(browser);
    await server.close();
  }
});
