// The whole session by touch (pointer events from a touch screen).
import { test } from "node:test";
import { playSession } from "./play_session.mjs";

test("a session by touch: first launch to the grid, the collection and the settings", () =>
  playSession({ touch: true }));
