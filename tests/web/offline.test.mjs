// The installable offline app: after one visit the service worker has every file and the
// game starts with the server stopped; a new version replaces the old cache cleanly; the
// manifest names the game, portrait, with its icons.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { closeBrowser, launch, openGame, probe, ready, serveSite, SITE, siteEntries, tap } from "./harness.mjs";

async function offlineReady(page, count = siteEntries()) {
  await page.waitForFunction(
    async (count) => {
      if (!navigator.serviceWorker.controller) return false;
      const names = await caches.keys();
      if (names.length !== 1) return false;
      return (await (await caches.open(names[0])).keys()).length >= count;
    },
    { timeout: 20000, polling: 100 },
    count,
  );
  return page.evaluate(() => caches.keys());
}

test("after one visit the game starts and plays with the server stopped", async () => {
  const server = await serveSite();
  const browser = await launch();
  try {
    const page = await openGame(browser, server.url);
    await offlineReady(page);
    await server.close();
    await page.reload({ waitUntil: "load" });
    await ready(page);
    await tap(page, "FirstLaunchEn");
    assert.equal((await probe(page)).fields.language, 2);
    assert.deepEqual(page.errors, []);
    // A new tab on the same address, as launching the installed app does.
    const again = await openGame(browser, server.url, { context: page.browserContext() });
    assert.ok((await probe(again)).draw.framesDrawn > 0, "the second page draws offline too");
  } finally {
    await closeBrowser(browser);
    await server.close();
  }
});

test("a new version installs its own cache and removes the old one", async () => {
  const copy = mkdtempSync(join(tmpdir(), "wishwell-site-"));
  cpSync(SITE, copy, { recursive: true });
  const server = await serveSite(copy);
  const browser = await launch();
  try {
    const page = await openGame(browser, server.url);
    const [first] = await offlineReady(page, siteEntries(copy));
    const worker = readFileSync(join(copy, "sw.js"), "utf8");
    const version = worker.match(/const VERSION = "([0-9a-f]+)"/)[1];
    assert.equal(first, `wishwell-${version}`);
    // The next build: another page script, so another version.
    writeFileSync(join(copy, "app.js"), readFileSync(join(copy, "app.js"), "utf8") + "\n// the next version\n");
    writeFileSync(join(copy, "sw.js"), worker.replace(version, "0123456789abcdef"));
    await page.reload({ waitUntil: "load" });
    await page.waitForFunction(
      async () => JSON.stringify(await caches.keys()) === JSON.stringify(["wishwell-0123456789abcdef"]),
      { timeout: 20000, polling: 100 },
    );
    await page.reload({ waitUntil: "load" });
    await ready(page);
    const served = await page.evaluate(() => fetch("app.js").then((r) => r.text()));
    assert.ok(served.includes("the next version"), "the new version's files are served");
  } finally {
    await closeBrowser(browser);
    await server.close();
    rmSync(copy, { recursive: true, force: true });
  }
});

test("the manifest makes a portrait app with icons of the sizes phones ask for", async () => {
  const manifest = JSON.parse(readFileSync(join(SITE, "manifest.webmanifest"), "utf8"));
  assert.equal(manifest.name, "wishwell");
  assert.equal(manifest.orientation, "portrait");
  assert.equal(manifest.display, "standalone");
  const sizes = (purpose) => manifest.icons.filter((i) => i.purpose === purpose).map((i) => i.sizes);
  for (const s of ["192x192", "512x512"]) {
    assert.ok(sizes("any").includes(s), `icon ${s}`);
    assert.ok(sizes("maskable").includes(s), `maskable icon ${s}`);
  }
  for (const icon of manifest.icons) {
    const png = readFileSync(join(SITE, icon.src));
    const side = Number(icon.sizes.split("x")[0]);
    assert.equal(png.readUInt32BE(16), side, `${icon.src} is ${icon.sizes}`);
    assert.equal(png.readUInt32BE(20), side, `${icon.src} is ${icon.sizes}`);
  }
});
