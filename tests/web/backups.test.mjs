// Backups in the browser, through the real page: "Write a backup" lands a real download of
// the game's own name holding a good backup; "Restore from a file" opens the browser's file
// picker, and the file picked there is checked, asked about and restored after the current
// state is downloaded too; a cancelled picker and a bad file change nothing.
import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import {
  closeBrowser, key, launch, openGame, probe, serveSite, shot, sleep, tap, until, untilHidden,
  untilVisible,
} from "./harness.mjs";

let server;
before(async () => (server = await serveSite()));
after(() => server.close());

const textOf = async (page, name) => (await page.evaluate((n) => wishwell.rect(n), name)).text;

// The backups downloaded so far, once the browser has finished writing them.
async function downloads(folder, count) {
  const end = Date.now() + 15000;
  for (;;) {
    const names = readdirSync(folder);
    const done = names.filter((n) => n.endsWith(".json")).sort();
    if (done.length >= count && !names.some((n) => n.endsWith(".crdownload"))) return done;
    if (Date.now() > end) throw new Error(`${count} downloads expected, the folder holds: ${names.join(", ")}`);
    await sleep(100);
  }
}

// One single pull on the wish on show, its clip skipped and its result closed by keys.
async function pull(page) {
  const passes = (await probe(page)).fields.countBillets;
  await tap(page, "PullOne_1");
  await untilVisible(page, "SkipBg");
  await tap(page, "SkipBg");
  await untilVisible(page, "BgLoot", 10000);
  for (let i = 0; i < 40 && (await probe(page)).visible.includes("BgLoot"); i++) {
    await key(page, "Space");
    await sleep(250);
  }
  await untilHidden(page, "BgLoot");
  await until(page, "the pass spent", (p) => p.fields.countBillets === passes - 1);
}

async function openProgress(page) {
  await tap(page, "SettingsButton");
  await tap(page, "ProgressButton");
  await untilVisible(page, "PickBackupButton");
}

async function closeProgress(page) {
  await key(page, "Escape");
  await key(page, "Escape");
  await untilHidden(page, "Settings_Bg");
}

// The player opens the browser's own file chooser (by a tap, or by the keys given) and
// picks `file` there, or cancels it (no file).
async function pickFile(page, file, keys = null) {
  const press = async () => {
    if (!keys) return tap(page, "PickBackupButton");
    for (const k of keys) await key(page, k);
  };
  // Waited for first: the chooser opens within the tap or key. Waiting switches the
  // browser's interception of choosers on, and the press waits one round trip to the page
  // so the switch comes first: without it the first chooser of a page was now and then
  // asked for (inside the key's handler, with the player's activation) and no chooser
  // reached the test.
  const waiting = page.waitForFileChooser({ timeout: 10000 });
  await page.evaluate(() => 0);
  await press();
  const chooser = await waiting;
  assert.equal(chooser.isMultiple(), false);
  if (file) await chooser.accept([file]);
  else await chooser.cancel();
}

test("a backup downloads; a picked one restores after the current state downloads; a bad file changes nothing", async () => {
  const folder = mkdtempSync(join(tmpdir(), "wishwell-downloads-"));
  const own = mkdtempSync(join(tmpdir(), "wishwell-files-"));
  const browser = await launch();
  try {
    const context = await browser.createBrowserContext({ downloadBehavior: { policy: "allow", downloadPath: folder } });
    const page = await openGame(browser, server.url, { context });
    await tap(page, "FirstLaunchEn");
    await until(page, "English", (p) => p.fields.language === 2);
    await page.evaluate(() => wishwell.set("countBillets", 100));
    await pull(page);
    const saved = (await probe(page)).fields;

    await openProgress(page);
    assert.equal(await textOf(page, "BackupListTitle"), "Backups go to the browser's downloads. To restore one, pick its file.");
    await tap(page, "WriteBackupButton");
    const [first] = await downloads(folder, 1);
    assert.match(first, /^wishwell-backup-\d{8}-\d{6}\.json$/);
    assert.equal(await textOf(page, "ProgressStatus"), `Backup sent to your downloads: ${first}`);
    const backup = JSON.parse(readFileSync(join(folder, first), "utf8"));
    assert.equal(backup.format, "wishwell backup");
    assert.equal(backup.version, 1);
    assert.equal(backup.record.countBillets, saved.countBillets);
    // Its date is the browser's today, as the name says.
    const stamp = new Date(backup.created * 1000).toISOString().replace(/[-:]/g, "").slice(0, 15).replace("T", "-");
    assert.equal(first, `wishwell-backup-${stamp}.json`);
    // Every new text in every language, in the page's own fonts.
    for (const [language, tag] of [[1, "ru"], [3, "zh"], [2, "en"]]) {
      await page.evaluate((l) => wishwell.set("language", l), language);
      await sleep(100);
      await shot(page, `progress_downloads_${tag}`);
    }

    await closeProgress(page);
    await pull(page);
    const later = (await probe(page)).fields;
    assert.notDeepEqual(later, saved);

    await openProgress(page);
    // Opened by keys and cancelled: nothing is asked, nothing changes.
    for (let i = 0; i < 12 && (await probe(page)).focus !== "PickBackupButton"; i++) await key(page, "Tab");
    assert.equal((await probe(page)).focus, "PickBackupButton");
    await pickFile(page, null, ["Enter"]);
    await sleep(300);
    assert.equal((await probe(page)).visible.includes("ConfirmBg"), false);

    await pickFile(page, join(folder, first));
    await untilVisible(page, "ConfirmYes");
    const ask = await textOf(page, "ConfirmText");
    assert.match(ask, /^Restore the backup of \d{4}-\d\d-\d\d \d\d:\d\d \(UTC\)\?/);
    assert.match(ask, /In the backup: 99 passes, .*, 1 results in the history/);
    assert.match(ask, /The current state is downloaded as a new backup first\.$/);
    await shot(page, "progress_restore_confirm");
    await tap(page, "ConfirmYes");
    await untilHidden(page, "ConfirmBg");
    assert.deepEqual((await probe(page)).fields, saved, "back as it was before the second pull");
    const names = await downloads(folder, 2);
    const kept = names.find((n) => n !== first);
    const keptBackup = JSON.parse(readFileSync(join(folder, kept), "utf8"));
    assert.equal(keptBackup.record.countBillets, later.countBillets, "the replaced state was downloaded first");
    assert.match(await textOf(page, "ProgressStatus"), new RegExp(`sent to your downloads: ${kept}\\.$`));

    // Files that are not good backups are refused in plain words.
    const bad = [
      ["cut.json", readFileSync(join(folder, first)).subarray(0, 200), "the file is not JSON (it may be cut short or damaged)"],
      ["other.json", JSON.stringify({ format: "wishwell backup", version: 99 }), "the backup is of version 99; this game reads version 1"],
      ["empty.json", "", "the file is not JSON (it may be cut short or damaged)"],
    ];
    for (const [name, bytes, problem] of bad) {
      writeFileSync(join(own, name), bytes);
      await pickFile(page, join(own, name));
      await untilVisible(page, "ConfirmClose");
      assert.equal((await probe(page)).visible.includes("ConfirmYes"), false, name);
      assert.equal(await textOf(page, "ConfirmText"), `This file cannot be restored: ${problem}.\nNothing was changed.`);
      if (name === "cut.json") await shot(page, "progress_refused");
      await tap(page, "ConfirmClose");
      await untilHidden(page, "ConfirmBg");
      assert.deepEqual((await probe(page)).fields, saved, name);
    }
    assert.equal((await downloads(folder, 2)).length, 2, "nothing more was downloaded");
    assert.deepEqual(page.errors, []);
  } finally {
    await closeBrowser(browser);
    rmSync(folder, { recursive: true, force: true });
    rmSync(own, { recursive: true, force: true });
  }
});
