// Keyboard play and the browser's reduced motion in the real page: Tab and the arrows move
// the focus, Enter presses, Escape closes and gives the focus back; the comfort toggles
// play by keys; prefers-reduced-motion holds the pull clip on its last frame.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  closeBrowser, key, launch, openGame, probe, serveSite, sleep, tap, until, untilHidden,
  untilVisible,
} from "./harness.mjs";

// The middle of the canvas, where the clip plays, as bytes.
const middle = (page) => page.evaluate(() => {
  const { width, height } = wishwell.canvasSize();
  return Array.from(wishwell.pixels(Math.round(width * 0.3), Math.round(height * 0.3), 40, 40));
});

async function clipFrames(page) {
  await page.evaluate(() => wishwell.set("countBillets", 100));
  await tap(page, "PullOne_1");
  await untilVisible(page, "SkipBg");
  await sleep(150);
  const early = await middle(page);
  await sleep(600);
  const later = await middle(page);
  await untilVisible(page, "BgLoot", 8000);
  return { early, later };
}

test("keys alone open the settings, turn on the skip and pull; the focus comes back", async () => {
  const server = await serveSite();
  const browser = await launch();
  try {
    const page = await openGame(browser, server.url);
    await tap(page, "FirstLaunchEn");
    await until(page, "English", (p) => p.fields.language === 2);
    await page.evaluate(() => wishwell.set("countBillets", 100));
    // From no focus, Shift+Tab is the last control of the menu: the settings button.
    await page.keyboard.down("Shift");
    await key(page, "Tab");
    await page.keyboard.up("Shift");
    await key(page, "Enter");
    await untilVisible(page, "Settings_Bg");
    // The close control, the two tabs, the speaker, the slider, then the skip toggle.
    for (let i = 0; i < 6; i++) await key(page, "Tab");
    await key(page, " ");
    await key(page, "Escape");
    await untilHidden(page, "Settings_Bg");
    // The ring is back on the settings button; the ten-pull is right above it.
    await key(page, "ArrowUp");
    await key(page, "Enter");
    // The clip is skipped: the first result is up at once, not after the clip.
    const shown = await until(page, "the first result", (p) => p.visible.includes("BgLoot"), 1500);
    assert.ok(!shown.fields.isSumOdinochni && shown.fields.isSumTen, "a ten-pull is on show");
    assert.deepEqual(page.errors, []);
  } finally {
    await closeBrowser(browser);
    await server.close();
  }
});

test("the browser's reduced motion holds the clip on its last frame; without it the clip moves", async () => {
  const server = await serveSite();
  const browser = await launch();
  try {
    const frames = {};
    for (const still of [true, false]) {
      const page = await openGame(browser, server.url);
      // A change of the system's wish reaches a running game as well as a starting one.
      if (still) await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
      await tap(page, "FirstLaunchEn");
      frames[still] = await clipFrames(page);
      assert.deepEqual(page.errors, []);
    }
    assert.deepEqual(frames[true].early, frames[true].later, "held still, the clip does not change");
    assert.notDeepEqual(frames[false].early, frames[false].later, "otherwise it plays");
  } finally {
    await closeBrowser(browser);
    await server.close();
  }
});
