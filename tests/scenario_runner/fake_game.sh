#!/bin/sh
# Stands in for the game when the scenario runner itself is tested: every script line
# "say TEXT" goes to standard error as the game would log it.
while [ $# -gt 0 ]; do
  if [ "$1" = --script ]; then script=$2; fi
  shift
done
sed -n 's/^say //p' "$script" >&2
