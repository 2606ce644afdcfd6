#!/usr/bin/env bash
# Fails, listing them, when files of the work tree changed or appeared (build folders aside).
set -euo pipefail
cd "$(dirname "$0")/.."
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git work tree; clean-tree check skipped"; exit 0; }
changed=$(git status --porcelain --untracked-files=all | grep -Ev '^.. (build[^/]*/|\.cache/)' || true)
if [ -n "$changed" ]; then
  echo "The build or the tests changed the work tree:" >&2
  echo "$changed" >&2
  exit 1
fi
