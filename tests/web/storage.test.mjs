// Progress in the browser: a hidden page saves, a reload and a new browser keep it, the
// stored bytes are the desktop's store file in both directions, damaged data is set aside
// for the backup, and without storage the game says so once and plays on.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { closeBrowser, launch, openGame, probe, ready, ROOT, serveSite, tap, until } from "./harness.mjs";

const BINARY = process.env.WISHWELL_BINARY || join(ROOT, "build/wishwell");
let server;
before(async () => (server = await serveSite()));
after(() => server.close());

// Another tab in front hides this one, as switching apps on a phone does.
async function hide(browser, page) {
  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.visibilityState === "hidden");
  return async () => {
    await other.close();
    await page.bringToFront();
  };
}

const readFile = (page, key) =>
  page.evaluate(
    (k) =>
      new Promise((resolve) => {
        const tx = wishwell.storage.db.transaction("files", "readonly");
        const req = tx.objectStore("files").get(k);
        req.onsuccess = () => resolve(req.result ? Array.from(new Uint8Array(req.result)) : null);
      }),
    key,
  );
const writeFiles = (page, files) =>
  page.evaluate(
    (f) =>
      new Promise((resolve, reject) => {
        const tx = wishwell.storage.db.transaction("files", "readwrite", { durability: "strict" });
        for (const [k, bytes] of Object.entries(f)) tx.objectStore("files").put(new Uint8Array(bytes).buffer, k);
        tx.oncomplete = () => resolve();
        tx.onerror = () => reject(tx.error);
      }),
    files,
  );
const fileKeys = (page) =>
  page.evaluate(
    () =>
      new Promise((resolve) => {
        const req = wishwell.storage.db.transaction("files", "readonly").objectStore("files").getAllKeys();
        req.onsuccess = () => resolve(req.result);
      }),
  );

function desktopDump(dataDir, script) {
  const out = execFileSync(BINARY, ["--headless", "--data-dir", dataDir, "--script", "-"], { input: script });
  return JSON.parse(out.toString().trim().split("\n").pop());
}

test("a hidden page saves; a reload and a new browser on the same profile keep the progress", async () => {
  const profile = mkdtempSync(join(tmpdir(), "wishwell-profile-"));
  try {
    let browser = await launch({ userDataDir: profile });
    let page = await openGame(browser, server.url, { context: browser.defaultBrowserContext() });
    await tap(page, "FirstLaunchEn");
    await page.evaluate(() => wishwell.set("countBillets", 42));
    const sent = (await probe(page)).store.sent;
    const back = await hide(browser, page);
    const saved = await until(page, "the save on disk", (p) => p.store.acknowledged > sent);
    assert.match(saved.store.QQXD, /"countBillets":42/);
    await back();

    await page.reload({ waitUntil: "load" });
    await ready(page);
    let p = await probe(page);
    assert.equal(p.fields.countBillets, 42);
    assert.equal(p.fields.language, 2, "no language choice after the first launch");
    assert.equal(p.store.source, 1);
    await browser.close();

    browser = await launch({ userDataDir: profile });
    page = await openGame(browser, server.url, { context: browser.defaultBrowserContext() });
    p = await probe(page);
    assert.equal(p.fields.countBillets, 42, "the save outlives the browser");
    // Written again once more, the first save is now the backup: the same file format.
    await page.evaluate(() => wishwell.set("countBillets", 43));
    const sent2 = (await probe(page)).store.sent;
    await hide(browser, page);
    await until(page, "the second save", (q) => q.store.acknowledged > sent2);
    const backup = Buffer.from(await readFile(page, "store.json.bak")).toString();
    assert.match(backup, /^wishwell-store 1 length=\d+ crc32=[0-9a-f]{8}\n/);
    assert.match(backup, /\\"countBillets\\":42/);
    await browser.close();
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
});

test("the stored bytes are the desktop's store file, both ways", async () => {
  const dir = mkdtempSync(join(tmpdir(), "wishwell-move-"));
  const browser = await launch();
  try {
    const page = await openGame(browser, server.url, { context: browser.defaultBrowserContext() });
    await tap(page, "FirstLaunchEn");
    await page.evaluate(() => wishwell.set("countBillets", 55));
    const sent = (await probe(page)).store.sent;
    const back = await hide(browser, page);
    await until(page, "the save", (p) => p.store.acknowledged > sent);
    await back();

    // Browser to desktop: the desktop game opens the browser's bytes as its own file.
    writeFileSync(join(dir, "store.json"), Buffer.from(await readFile(page, "store.json")));
    let dump = desktopDump(dir, "frames 2\ndump\n");
    assert.equal(dump.fields.countBillets, 55);
    assert.equal(dump.fields.language, 2);

    // Desktop to browser: a file the desktop wrote, put where the page keeps its store.
    rmSync(join(dir, "store.json"));
    dump = desktopDump(dir, "frames 1\nclick FirstLaunchRu\nset countBillets 77\npause\ndump\n");
    assert.equal(dump.fields.countBillets, 77);
    await writeFiles(page, { "store.json": Array.from(readFileSync(join(dir, "store.json"))) });
    await page.reload({ waitUntil: "load" });
    await ready(page);
    const p = await probe(page);
    assert.equal(p.fields.countBillets, 77);
    assert.equal(p.fields.language, 1);
  } finally {
    await closeBrowser(browser);
    rmSync(dir, { recursive: true, force: true });
  }
});

test("damaged saved data is set aside, never applied, and the backup is used", async () => {
  const browser = await launch();
  try {
    const page = await openGame(browser, server.url, { context: browser.defaultBrowserContext() });
    await tap(page, "FirstLaunchEn");
    for (const n of [31, 32]) {
      await page.evaluate((v) => wishwell.set("countBillets", v), n);
      const sent = (await probe(page)).store.sent;
      const back = await hide(browser, page);
      await until(page, "a save", (p) => p.store.acknowledged > sent);
      await back();
    }
    const good = await readFile(page, "store.json");
    // One flipped bit in the newest save: its checksum no longer matches.
    const damaged = good.slice();
    damaged[damaged.length - 20] ^= 0x04;
    await writeFiles(page, { "store.json": damaged });
    await page.reload({ waitUntil: "load" });
    await ready(page);
    const p = await probe(page);
    assert.equal(p.store.source, 2, "opened from the backup");
    assert.equal(p.store.damaged, 1);
    assert.equal(p.fields.countBillets, 31, "the backup holds the save before");
    assert.ok(p.log.some((l) => l.includes("damaged")), p.log.join("\n"));
    await until(page, "the notice", (q) => q.visible.includes("StoreNoticeStrip"));
    assert.match((await page.evaluate(() => wishwell.rect("StoreNoticeText"))).text, /damaged/);
    const keys = await fileKeys(page);
    const aside = keys.find((k) => k.startsWith("store.json.damaged-"));
    assert.ok(aside, `set aside: ${keys}`);
    assert.deepEqual(await readFile(page, aside), damaged, "kept byte for byte");
    assert.ok(!keys.includes("store.json"), "the damaged file is not left to be read again");
  } finally {
    await closeBrowser(browser);
  }
});

test("without storage the game says so once on screen and plays on", async () => {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    // What private modes and blocked storage do: opening IndexedDB throws.
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, "indexedDB", {
        get() {
          throw new DOMException("storage is blocked", "SecurityError");
        },
      });
    });
    await page.setViewport({ width: 405, height: 720, deviceScaleFactor: 2 });
    await page.goto(server.url, { waitUntil: "load" });
    await ready(page);
    // The game's own notice strip says it, in the player's language.
    await until(page, "the notice", (q) => q.visible.includes("StoreNoticeStrip"));
    const notice = await page.evaluate(() => wishwell.rect("StoreNoticeText"));
    assert.match(notice.text, /no storage/);
    await tap(page, "FirstLaunchEn");
    let p = await probe(page);
    assert.equal(p.fields.language, 2, "the game plays on");
    assert.equal(p.store.available, false);
    await hide(browser, page);
    p = await probe(page);
    assert.equal(p.store.sent, 0, "nothing is handed to a storage that is not there");
  } finally {
    await closeBrowser(browser);
  }
});
