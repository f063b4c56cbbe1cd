// The whole session by mouse and keyboard.
import { test } from "node:test";
import { playSession } from "./play_session.mjs";

test("a session by mouse and keys: first launch to the grid, the collection and the settings", () =>
  playSession({ touch: false }));
