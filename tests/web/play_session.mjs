// A whole session played in the browser through real pointer events: first launch and
// language, a five-star single pull tapped through its clip and result, a ten-pull revealed
// by taps and one by skip to its grid, the collection, the settings slider by drag and a
// language switch. Every screen is checked as the desktop's screenshots are.
import assert from "node:assert/strict";
import {
  closeBrowser, field, isGold, key, launch, openGame, probe, serveSite, shot, sleep, tap, until,
  untilHidden, untilVisible,
} from "./harness.mjs";

// Taps the result panel until it lets go: a tap is refused while the name comes in.
async function tapThrough(page, input, name, gone) {
  for (let i = 0; i < 60; i++) {
    const p = await probe(page);
    if (gone(p)) return;
    if (p.visible.includes(name)) await tap(page, name, input);
    await sleep(250);
  }
  throw new Error(`${name} did not let go`);
}

async function drag(page, from, to, touch) {
  const steps = 8;
  if (touch) {
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= steps; i++) {
      await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / steps, from.y);
    }
    await page.touchscreen.touchEnd();
  } else {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, { steps });
    await page.mouse.up();
  }
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

export async function playSession({ touch }) {
  const input = { touch };
  const tag = touch ? "touch" : "mouse";
  const server = await serveSite();
  const browser = await launch();
  try {
    const page = await openGame(browser, server.url, { touch });
    await shot(page, `${tag}_first_launch`);
    assert.ok((await probe(page)).visible.includes("FirstLaunchEn"), "the language choice comes first");
    assert.equal((await page.evaluate(() => wishwell.audio())).state, "none", "no sound before a tap");
    await tap(page, "FirstLaunchEn", input);
    await until(page, "English", (p) => p.fields.language === 2);
    // The first tap starts the sound: the music and the three clip sounds, at the volume.
    const sound = await page.evaluate(() => wishwell.audio());
    assert.equal(sound.sounds, 4);
    assert.ok(Math.abs(sound.musicGain - (await field(page, "soundValue"))) < 1e-6, JSON.stringify(sound));
    await shot(page, `${tag}_menu_en`);
    await page.evaluate(() => wishwell.set("countBillets", 100));

    // A five-star single pull on wish 2: its clip, then the result with a gold glow.
    await tap(page, "WishButtons[1]", input);
    const before = await probe(page);
    await page.evaluate(() => wishwell.queueRoll(0));
    await tap(page, "PullOne_2", input);
    await untilVisible(page, "PullVideo");
    await sleep(800);
    assert.ok((await page.evaluate(() => wishwell.audio())).clipPlaying, "the clip has its sound");
    await shot(page, `${tag}_clip`);
    await untilVisible(page, "BgLoot", 20000);
    await sleep(1500);
    await shot(page, `${tag}_five_star`);
    const glow = await page.evaluate(() => wishwell.rect("LightAnim2Image"));
    const core = { x: glow.x + glow.w * 0.3, y: glow.y + glow.h * 0.3, w: glow.w * 0.4, h: glow.h * 0.4 };
    const glowOnly = async (name) => (await shot(page, name, core, ["LootHeroesObj", "BookAnimObj"])).average;
    const five = await glowOnly(`${tag}_five_star_glow`);
    assert.ok(isGold(five), `the five-star glow is gold: ${JSON.stringify(five)}`);
    if (touch) await tapThrough(page, input, "BgLootTap", (p) => !p.visible.includes("BgLoot"));
    else {
      for (let i = 0; i < 40 && (await probe(page)).visible.includes("BgLoot"); i++) {
        await key(page, "Space");
        await sleep(250);
      }
    }
    const after = await untilHidden(page, "BgLoot");
    assert.equal(after.fields.countBillets, before.fields.countBillets - 1, "a single pull costs one pass");

    // A three-star result's glow is not gold: the check tells them apart.
    await page.evaluate(() => wishwell.queueRoll(999));
    await tap(page, "PullOne_2", input);
    await untilVisible(page, "BgLoot", 20000);
    await sleep(1500);
    const three = await glowOnly(`${tag}_three_star_glow`);
    assert.ok(!isGold(three), `the three-star glow is not gold: ${JSON.stringify(three)}`);
    await tapThrough(page, input, "BgLootTap", (p) => !p.visible.includes("BgLoot"));

    // A ten-pull revealed by taps, one result after another, to the grid of ten.
    await tap(page, "PullTen_2", input);
    await untilVisible(page, "BgLoot", 20000);
    await tapThrough(page, input, "BgLootTap", (p) => p.visible.includes("GetLootBgEndx10"));
    await shot(page, `${tag}_grid_by_taps`);
    await tap(page, "GridClose", input);
    await untilHidden(page, "GetLootBgEndx10");

    // A ten-pull by skip: the clip's skip, then the reveals' skip, straight to the grid.
    await tap(page, "PullTen_2", input);
    await untilVisible(page, "SkipBg");
    await tap(page, "SkipBg", input);
    await untilVisible(page, "RevealSkip", 10000);
    // Like a tap on the panel, the skip waits for the first name to come in.
    await tapThrough(page, input, "RevealSkip", (p) => p.visible.includes("GetLootBgEndx10"));
    await shot(page, `${tag}_grid_by_skip`);
    await tap(page, "GridClose", input);
    await untilHidden(page, "GetLootBgEndx10");

    // The collection, both tabs.
    await tap(page, "InventoryButton", input);
    await untilVisible(page, "Inventory_Bg");
    await shot(page, `${tag}_inventory_cards`);
    await tap(page, "InventoryScript.BT_Heroes", input);
    await shot(page, `${tag}_inventory_heroes`);
    await key(page, "Escape");
    await untilHidden(page, "Inventory_Bg");

    // The settings: the volume slider dragged to a quarter, then every language.
    await tap(page, "SettingsButton", input);
    await untilVisible(page, "Settings_Bg");
    await tap(page, "SettingsScript.BT_Konusi", input);
    const slider = await page.evaluate(() => wishwell.rect("SoundSlider"));
    assert.ok(slider.visible, "the sound tab shows the slider");
    const dpr = await page.evaluate(() => window.devicePixelRatio);
    // The knob sits at the value along the track, which runs a knob's half from each end.
    const knob = slider.h;
    const at = (v) => ({ x: (slider.x + knob / 2 + (slider.w - knob) * v) / dpr, y: (slider.y + slider.h / 2) / dpr });
    const start = await field(page, "soundValue");
    await drag(page, at(start), at(0.25), touch);
    const dragged = await field(page, "soundValue");
    assert.ok(Math.abs(dragged - 0.25) < 0.04, `the slider follows the drag: ${start} -> ${dragged}`);
    await sleep(100);
    const gain = (await page.evaluate(() => wishwell.audio())).musicGain;
    assert.ok(Math.abs(gain - dragged) < 1e-6, `the music follows the volume: ${gain}`);
    await shot(page, `${tag}_settings_sound`);
    await tap(page, "SettingsScript.BT_Heroes", input);
    for (const [button, language, name] of [["SettingsZh", 3, "zh"], ["SettingsRu", 1, "ru"], ["SettingsEn", 2, "en"]]) {
      await tap(page, button, input);
      await until(page, `language ${language}`, (p) => p.fields.language === language);
      await shot(page, `${tag}_settings_${name}`);
    }
    await key(page, "Escape");
    await untilHidden(page, "Settings_Bg");
    await shot(page, `${tag}_menu_after`);
    assert.deepEqual(page.errors, [], "no errors on the page");
  } finally {
    await closeBrowser(browser);
    await server.close();
  }
}
