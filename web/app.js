// The page's half of the web driver: the canvas the game draws on, pointer and key input,
// the frame loop that sleeps while nothing changes, Web Audio, the IndexedDB store, the
// page's lifecycle (hidden, frozen, left: the game saves), backups as downloads and picked
// files, links and the service worker.
"use strict";

(() => {
  const canvas = document.getElementById("game");
  const ctx = canvas.getContext("2d", { alpha: false });
  const noticeBox = document.getElementById("notice");
  const startedAt = performance.now();
  let game = null; // the wasm module once booted

  // ---- drawing ------------------------------------------------------------------------
  const images = new Map(); // id -> canvas with the painted picture
  const tinted = new Map(); // id -> Map(tint -> canvas)
  const clipCanvas = document.createElement("canvas");
  let chars = null; // every character the shipped fonts have
  const stats = { framesDrawn: 0, missingGlyphs: 0, lastDrawMs: 0, firstFrameAt: 0, frameTimes: null };
  let frameMissing = 0;
  let drawStart = 0;
  let currentFont = "";
  const metrics = new Map();

  const fontFor = (px, bold) => `${bold ? "bold " : ""}${px}px "WW Sans", "WW CJK"`;
  const setFont = (f) => {
    if (f !== currentFont) {
      ctx.font = f;
      currentFont = f;
    }
  };
  const colour = (r, g, b, a) =>
    `rgba(${Math.round(r * 255)},${Math.round(g * 255)},${Math.round(b * 255)},${a})`;
  const pictureCanvas = (bytes, w, h) => {
    const c = document.createElement("canvas");
    c.width = w;
    c.height = h;
    c.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(bytes), w, h), 0, 0);
    return c;
  };
  // Canvas has no colour modulation: a tinted picture is its own copy, multiplied once.
  const tintOf = (id, r, g, b) => {
    const key = `${r.toFixed(3)},${g.toFixed(3)},${b.toFixed(3)}`;
    let forId = tinted.get(id);
    if (!forId) tinted.set(id, (forId = new Map()));
    let c = forId.get(key);
    if (!c) {
      const src = images.get(id);
      c = document.createElement("canvas");
      c.width = src.width;
      c.height = src.height;
      const t = c.getContext("2d");
      t.drawImage(src, 0, 0);
      t.globalCompositeOperation = "multiply";
      t.fillStyle = colour(r, g, b, 1);
      t.fillRect(0, 0, c.width, c.height);
      t.globalCompositeOperation = "destination-in";
      t.drawImage(src, 0, 0);
      forId.set(key, c);
    }
    return c;
  };

  const host = {
    defineImage(id, bytes, w, h) {
      images.set(id, pictureCanvas(bytes, w, h));
    },
    forgetImage(id) {
      images.delete(id);
      tinted.delete(id);
    },
    begin(w, h) {
      drawStart = performance.now();
      frameMissing = 0;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.imageSmoothingEnabled = true;
      ctx.imageSmoothingQuality = "high";
      ctx.fillStyle = "#000";
      ctx.fillRect(0, 0, w, h);
      currentFont = "";
    },
    drawImage(id, x, y, w, h, r, g, b, a) {
      const img = images.get(id);
      if (!img) return;
      ctx.globalAlpha = a;
      const plain = r >= 0.999 && g >= 0.999 && b >= 0.999;
      ctx.drawImage(plain ? img : tintOf(id, r, g, b), x, y, w, h);
    },
    setClipFrame(bytes, w, h) {
      if (clipCanvas.width !== w || clipCanvas.height !== h) {
        clipCanvas.width = w;
        clipCanvas.height = h;
      }
      clipCanvas.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(bytes), w, h), 0, 0);
    },
    drawClip(x, y, w, h, a) {
      ctx.globalAlpha = a;
      ctx.drawImage(clipCanvas, x, y, w, h);
    },
    fillRect(x, y, w, h, r, g, b, a) {
      ctx.globalAlpha = 1;
      ctx.fillStyle = colour(r, g, b, a);
      ctx.fillRect(x, y, w, h);
    },
    drawKnob(x, y, size, a) {
      // A soft white disc, as the desktop's knob.
      const rad = size / 2;
      const grad = ctx.createRadialGradient(x + rad, y + rad, 0, x + rad, y + rad, rad);
      grad.addColorStop(0, "rgba(255,255,255,1)");
      grad.addColorStop(0.8, "rgba(255,255,255,0.95)");
      grad.addColorStop(1, "rgba(255,255,255,0)");
      ctx.globalAlpha = a;
      ctx.fillStyle = grad;
      ctx.beginPath();
      ctx.arc(x + rad, y + rad, rad, 0, Math.PI * 2);
      ctx.fill();
    },
    measureText(text, px, bold) {
      setFont(fontFor(px, bold));
      return ctx.measureText(text).width;
    },
    fontAscent(px, bold) {
      return px * metricsOf(bold).ascent;
    },
    fontDescent(px, bold) {
      return px * metricsOf(bold).descent;
    },
    drawText(text, x, baseline, px, bold, r, g, b, a) {
      setFont(fontFor(px, bold));
      ctx.globalAlpha = 1;
      ctx.fillStyle = colour(r, g, b, a);
      ctx.textBaseline = "alphabetic";
      ctx.textAlign = "left";
      ctx.fillText(text, x, baseline);
      if (chars) {
        for (const c of text) {
          if (c !== " " && c !== "\n" && !chars.has(c)) frameMissing++;
        }
      }
    },
    end() {
      stats.framesDrawn++;
      stats.missingGlyphs = frameMissing;
      stats.lastDrawMs = performance.now() - drawStart;
      if (!stats.firstFrameAt) {
        stats.firstFrameAt = performance.now();
        performance.mark("wishwell-first-frame");
      }
    },
    audioSound: (id, samples, rate) => audio.sound(id, samples, rate),
    audioMusic: (gain) => audio.music(gain),
    audioClip: (id, offset, gain) => audio.clip(id, offset, gain),
    audioClipGain: (gain) => audio.clipGain(gain),
    audioClipStop: () => audio.clipStop(),
    storeWrite: (bytes, sequence) => storage.write(bytes, sequence),
    offerDownload: (name, bytes) => backups.download(name, bytes),
    pickFile: (limit) => backups.pick(limit),
    openUrl(url) {
      // Only web links leave the page, in a new tab that gets no handle on this one.
      if (/^https?:\/\//i.test(url)) window.open(url, "_blank", "noopener,noreferrer");
    },
    // Only for a page that cannot start the game; the game's own notices are drawn by it.
    notice(text) {
      noticeBox.textContent = text;
      noticeBox.classList.add("shown");
      setTimeout(() => noticeBox.classList.remove("shown"), 8000);
    },
    log: (text) => console.log(`wishwell: ${text}`),
  };
  globalThis.wwHost = host;

  // The primary face's ascent and descent per pixel of size, as the desktop takes line
  // metrics from its primary font.
  function metricsOf(bold) {
    let m = metrics.get(bold);
    if (!m) {
      const saved = currentFont;
      setFont(fontFor(100, bold));
      const t = ctx.measureText("Hg");
      m = { ascent: t.fontBoundingBoxAscent / 100, descent: t.fontBoundingBoxDescent / 100 };
      metrics.set(bold, m);
      if (saved) setFont(saved);
    }
    return m;
  }

  // ---- sound --------------------------------------------------------------------------
  // The browser lets sound start only on a tap, a click or a key, not on a touch's start.
  const audio = {
    context: null,
    buffers: new Map(),
    musicGain: null,
    clipGainNode: null,
    musicSource: null,
    clipSource: null,
    unlock() {
      if (this.context) {
        if (this.context.state === "suspended" && !document.hidden) this.context.resume();
        return;
      }
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context || !game) return;
      this.context = new Context();
      this.musicGain = this.context.createGain();
      this.musicGain.gain.value = 0;
      this.musicGain.connect(this.context.destination);
      this.clipGainNode = this.context.createGain();
      this.clipGainNode.connect(this.context.destination);
      this.context.resume();
      game._ww_audio_started();
      wake();
    },
    sound(id, samples, rate) {
      const buf = this.context.createBuffer(1, samples.length, rate);
      const data = buf.getChannelData(0);
      for (let i = 0; i < samples.length; i++) data[i] = samples[i] / 32768;
      this.buffers.set(id, buf);
      if (id === 0) {
        this.musicSource = this.context.createBufferSource();
        this.musicSource.buffer = buf;
        this.musicSource.loop = true;
        this.musicSource.connect(this.musicGain);
        this.musicSource.start();
      }
    },
    music(gain) {
      if (this.musicGain) this.musicGain.gain.value = gain;
    },
    clip(id, offset, gain) {
      this.clipStop();
      const buf = this.buffers.get(id);
      if (!buf) return;
      this.clipGainNode.gain.value = gain;
      this.clipSource = this.context.createBufferSource();
      this.clipSource.buffer = buf;
      this.clipSource.connect(this.clipGainNode);
      this.clipSource.start(0, Math.min(offset, buf.duration));
    },
    clipGain(gain) {
      if (this.clipGainNode) this.clipGainNode.gain.value = gain;
    },
    clipStop() {
      if (this.clipSource) {
        try {
          this.clipSource.stop();
        } catch (e) {
          /* already ended */
        }
        this.clipSource = null;
      }
    },
    suspend() {
      if (this.context && this.context.state === "running") this.context.suspend();
    },
  };

  // ---- storage ------------------------------------------------------------------------
  // One object store of files, as the desktop's data folder: store.json, its backup
  // store.json.bak and damaged copies set aside under a timestamped name. Each save is one
  // readwrite transaction with strict durability: complete means on disk.
  const PRIMARY = "store.json";
  const BACKUP = "store.json.bak";
  const storage = {
    db: null,
    lastGood: null, // the bytes that become the backup on the next write
    acknowledged: 0,
    open() {
      return new Promise((resolve) => {
        let settled = false;
        const done = (db) => {
          if (!settled) {
            settled = true;
            resolve(db);
          }
        };
        try {
          const req = indexedDB.open("wishwell", 1);
          req.onupgradeneeded = () => req.result.createObjectStore("files");
          req.onsuccess = () => done(req.result);
          req.onerror = () => done(null);
          req.onblocked = () => done(null);
        } catch (e) {
          done(null); // private modes that forbid IndexedDB throw here
        }
        setTimeout(() => done(null), 5000);
      });
    },
    read() {
      return new Promise((resolve) => {
        const out = { primary: null, backup: null };
        try {
          const tx = this.db.transaction("files", "readonly");
          const files = tx.objectStore("files");
          files.get(PRIMARY).onsuccess = (e) => (out.primary = e.target.result || null);
          files.get(BACKUP).onsuccess = (e) => (out.backup = e.target.result || null);
          tx.oncomplete = () => resolve(out);
          tx.onerror = tx.onabort = () => resolve(null);
        } catch (e) {
          resolve(null);
        }
      });
    },
    setAside(bits, found) {
      const stamp = new Date().toISOString().replace(/[:.]/g, "-");
      const tx = this.db.transaction("files", "readwrite", { durability: "strict" });
      const files = tx.objectStore("files");
      if (bits & 1) {
        files.put(found.primary, `${PRIMARY}.damaged-${stamp}`);
        files.delete(PRIMARY);
      }
      if (bits & 2) {
        files.put(found.backup, `${BACKUP}.damaged-${stamp}`);
        files.delete(BACKUP);
      }
    },
    write(bytes, sequence) {
      if (!this.db) {
        game._ww_store_written(sequence, 0);
        return;
      }
      try {
        const tx = this.db.transaction("files", "readwrite", { durability: "strict" });
        const files = tx.objectStore("files");
        if (this.lastGood) files.put(this.lastGood, BACKUP);
        files.put(bytes, PRIMARY);
        // Transactions on one store apply in order: the next write's backup is this one.
        this.lastGood = bytes;
        tx.oncomplete = () => {
          this.acknowledged = Math.max(this.acknowledged, sequence);
          game._ww_store_written(sequence, 1);
          if (wishwell.onSaved) wishwell.onSaved(sequence);
        };
        tx.onerror = tx.onabort = () =>
          game._ww_store_written(sequence, tx.error && tx.error.name === "QuotaExceededError" ? 2 : 0);
      } catch (e) {
        game._ww_store_written(sequence, 0);
      }
    },
  };

  // ---- backup files -------------------------------------------------------------------
  // A backup the game writes becomes a download under the game's own name; one to restore
  // comes from the browser's file picker, of which only the first bytes the game asked for
  // are read. Neither needs a button of the page: the browser allows both inside the
  // handler of the player's tap or key, where the frame that delivers them runs.
  const backups = {
    input: null,
    download(name, bytes) {
      try {
        const url = URL.createObjectURL(new Blob([bytes], { type: "application/json" }));
        const a = document.createElement("a");
        a.href = url;
        a.download = name;
        a.rel = "noopener";
        a.hidden = true;
        document.body.appendChild(a);
        a.click();
        a.remove();
        // Some browsers read the blob only after the click has returned.
        setTimeout(() => URL.revokeObjectURL(url), 60000);
        return true;
      } catch (e) {
        console.error("wishwell: the download could not start", e);
        return false;
      }
    },
    pick(limit) {
      if (!this.input) {
        this.input = document.createElement("input");
        this.input.type = "file";
        this.input.accept = ".json,application/json";
        this.input.hidden = true;
        document.body.appendChild(this.input);
      }
      const input = this.input;
      // A cancelled picker fires no change (or only "cancel"): nothing reaches the game.
      input.onchange = async () => {
        const file = input.files && input.files[0];
        input.value = ""; // the same file picked again is a new answer
        if (!file || !game) return;
        let bytes = null;
        try {
          bytes = await file.slice(0, limit + 1).arrayBuffer();
        } catch (e) {
          bytes = null;
        }
        if (bytes === null) {
          game._ww_backup_pick_failed();
        } else {
          const [ptr, n] = toHeap(bytes);
          game._ww_backup_picked(ptr, n);
          if (ptr) game._free(ptr);
        }
        wake();
      };
      input.click();
    },
  };

  // ---- the frame loop -----------------------------------------------------------------
  // The game answers each frame with how long the page may sleep: the next animation
  // frame while something moves, a timer until its next delayed call, or until input.
  let frameRequest = 0;
  let timer = 0;
  function wake() {
    if (!frameRequest && game) frameRequest = requestAnimationFrame(tick);
  }
  function tick() {
    frameRequest = 0;
    clearTimeout(timer);
    timer = 0;
    const began = performance.now();
    const next = game._ww_frame((began - startedAt) / 1000, canvas.width, canvas.height);
    // Main-thread time of the whole frame (game, drawing, page), kept while measured.
    if (stats.frameTimes) stats.frameTimes.push(performance.now() - began);
    if (next === 0) wake();
    else if (next > 0) timer = setTimeout(wake, next);
  }
  // The frame that delivers a tap or a key, run inside its handler: what the game does for
  // it (open the file picker, start a download) is then the player's own gesture.
  function frameNow() {
    if (!game) return;
    if (frameRequest) cancelAnimationFrame(frameRequest);
    tick();
  }

  function resize() {
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(canvas.clientWidth * dpr));
    const h = Math.max(1, Math.round(canvas.clientHeight * dpr));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    wake();
  }
  let dprQuery = null;
  function followPixelRatio() {
    if (dprQuery) dprQuery.removeEventListener("change", followPixelRatio);
    dprQuery = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    dprQuery.addEventListener("change", followPixelRatio);
    resize();
  }

  // ---- input --------------------------------------------------------------------------
  let activePointer = null;
  const canvasPoint = (e) => {
    const r = canvas.getBoundingClientRect();
    return [((e.clientX - r.left) * canvas.width) / r.width, ((e.clientY - r.top) * canvas.height) / r.height];
  };
  function pointer(type, e) {
    if (!game) return;
    const [x, y] = canvasPoint(e);
    game._ww_pointer(type, x, y);
    wake();
  }
  canvas.addEventListener("pointerdown", (e) => {
    if (!e.isPrimary || activePointer !== null) return;
    activePointer = e.pointerId;
    canvas.setPointerCapture(e.pointerId);
    canvas.focus({ preventScroll: true });
    pointer(0, e);
    e.preventDefault();
  });
  canvas.addEventListener("pointermove", (e) => {
    if (e.pointerId === activePointer) pointer(1, e);
  });
  const release = (e) => {
    if (e.pointerId !== activePointer) return;
    activePointer = null;
    pointer(2, e);
    audio.unlock();
    frameNow();
  };
  canvas.addEventListener("pointerup", release);
  canvas.addEventListener("pointercancel", (e) => {
    if (e.pointerId === activePointer) {
      activePointer = null;
      // Cancelled (a scroll or the system took it): a release off every control.
      if (game) game._ww_pointer(2, -1e6, -1e6);
      wake();
    }
  });
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  // The game's key codes (see WebGame::key); the focus keys repeat while held, as
  // focus keys do everywhere, and Tab stays in the game instead of leaving the page.
  const focusKeys = { ArrowUp: 4, ArrowDown: 5, ArrowLeft: 6, ArrowRight: 7 };
  window.addEventListener("keydown", (e) => {
    if (!game || e.ctrlKey || e.metaKey || e.altKey) return;
    let which = -1;
    if (e.key === "Tab") which = e.shiftKey ? 3 : 2;
    else if (e.key in focusKeys) which = focusKeys[e.key];
    else if (!e.repeat) which = e.key === " " || e.key === "Enter" ? 0 : e.key === "Escape" ? 1 : -1;
    if (which < 0) return;
    e.preventDefault();
    game._ww_key(which);
    audio.unlock();
    frameNow();
  });

  // ---- lifecycle ----------------------------------------------------------------------
  // A phone browser kills hidden tabs without warning: hidden, frozen or left, the game saves.
  function hide() {
    if (!game) return;
    game._ww_pause();
    audio.suspend();
  }
  function show() {
    if (!game) return;
    game._ww_resume();
    if (audio.context) audio.unlock();
    wake();
  }
  document.addEventListener("visibilitychange", () => (document.visibilityState === "hidden" ? hide() : show()));
  window.addEventListener("pagehide", hide);
  document.addEventListener("freeze", hide);
  document.addEventListener("resume", show);
  window.addEventListener("pageshow", (e) => e.persisted && show());
  window.addEventListener("resize", resize);

  // ---- boot ---------------------------------------------------------------------------
  const toHeap = (bytes) => {
    if (!bytes || bytes.byteLength === 0) return [0, 0];
    const view = new Uint8Array(bytes);
    const ptr = game._malloc(view.length);
    game.HEAPU8.set(view, ptr);
    return [ptr, view.length];
  };
  const text = (ptr) => game.UTF8ToString(ptr);
  const withString = (s, fn) => {
    const n = game.lengthBytesUTF8(s) + 1;
    const ptr = game._malloc(n);
    game.stringToUTF8(s, ptr, n);
    try {
      return fn(ptr);
    } finally {
      game._free(ptr);
    }
  };

  // What the browser tests (and a curious player's console) can ask of the game.
  const wishwell = {
    stats,
    storage,
    probe: () => JSON.parse(text(game._ww_probe())),
    // Where to tap an object, in CSS pixels of the page, or null.
    tapPoint(name) {
      const p = withString(name, (ptr) => JSON.parse(text(game._ww_tap_point(ptr))));
      if (!p) return null;
      const r = canvas.getBoundingClientRect();
      return { x: r.left + (p.x * r.width) / canvas.width, y: r.top + (p.y * r.height) / canvas.height };
    },
    runScript: (script, seed = 1) => withString(script, (ptr) => JSON.parse(text(game._ww_run_script(ptr, seed)))),
    rect: (name) => withString(name, (ptr) => JSON.parse(text(game._ww_object_rect(ptr)))),
    queueRoll(value) {
      game._ww_queue_roll(value);
    },
    setShown(name, shown) {
      const ok = withString(name, (ptr) => game._ww_set_shown(ptr, shown ? 1 : 0));
      wake();
      return ok === 1;
    },
    // The canvas's pixels in a rectangle of canvas pixels, as RGBA bytes.
    pixels: (x, y, w, h) => ctx.getImageData(x, y, w, h).data,
    canvasSize: () => ({ width: canvas.width, height: canvas.height }),
    wasmBytes: () => game.HEAPU8.length,
    // What the sound is doing: the context's state, the sounds handed over, the music's
    // gain and whether a clip sound plays.
    audio: () => ({
      state: audio.context ? audio.context.state : "none",
      sounds: audio.buffers.size,
      musicGain: audio.musicGain ? audio.musicGain.gain.value : null,
      clipPlaying: audio.clipSource !== null,
    }),
    // A public field of the game set as a headless script's `set FIELD VALUE` does.
    set(name, value) {
      const ok = withString(name, (n) => withString(String(value), (v) => game._ww_set_field(n, v)));
      wake();
      return ok === 1;
    },
    // The pause the page gets when it is hidden, without hiding it: the game saves. The
    // reliability test saves this way as fast as it can while it kills the browser.
    save() {
      game._ww_resume();
      game._ww_pause();
      return JSON.parse(text(game._ww_probe())).store.sent;
    },
    onSaved: null,
  };
  globalThis.wishwell = wishwell;

  async function boot() {
    const fonts = Promise.all([
      document.fonts.load('40px "WW Sans"'),
      document.fonts.load('bold 40px "WW Sans"'),
      document.fonts.load('40px "WW CJK"', "\u4e00"),
      fetch("fonts/chars.json")
        .then((r) => r.json())
        .then((s) => (chars = new Set(s))),
    ]);
    const stored = storage.open().then(async (db) => {
      storage.db = db;
      return db ? await storage.read() : null;
    });
    const [module, found] = await Promise.all([
      createWishwell().then((m) => (performance.mark("wishwell-module"), m)),
      stored.then((f) => (performance.mark("wishwell-storage"), f)),
      fonts.then(() => performance.mark("wishwell-fonts")),
    ]);
    game = module;
    const seed = crypto.getRandomValues(new Uint32Array(2));
    const available = storage.db !== null && found !== null;
    const [p, pn] = toHeap(found && found.primary);
    const [b, bn] = toHeap(found && found.backup);
    const damaged = game._ww_boot(p, pn, b, bn, available ? 1 : 0, seed[0], seed[1]);
    if (p) game._free(p);
    if (b) game._free(b);
    if (available) {
      const source = game._ww_store_source();
      storage.lastGood = source === 1 ? found.primary : source === 2 ? found.backup : null;
      if (damaged) storage.setAside(damaged, found);
    }
    // Reduced motion as the browser asks for it, until the player chooses in the settings.
    const still = window.matchMedia("(prefers-reduced-motion: reduce)");
    game._ww_prefers_reduced_motion(still.matches ? 1 : 0);
    still.addEventListener("change", (e) => {
      game._ww_prefers_reduced_motion(e.matches ? 1 : 0);
      wake();
    });
    performance.mark("wishwell-booted");
    wishwell.ready = true;
    followPixelRatio();
  }
  wishwell.booted = boot().catch((e) => {
    console.error("wishwell: the game could not start", e);
    host.notice("The game could not start in this browser.");
    throw e;
  });

  if ("serviceWorker" in navigator && window.isSecureContext) {
    // Registered once the page has loaded; the one request it makes asks whether a new
    // version is out (offline it fails quietly and the cached one plays).
    window.addEventListener("load", () =>
      navigator.serviceWorker
        .register("sw.js")
        .then((reg) => reg.update())
        .catch(() => {}),
    );
  }
})();
