#!/usr/bin/env bash
# Fails, naming the files, when any C++ file in the repository differs from clang-format's layout.
set -euo pipefail
cd "$(dirname "$0")/.."
unformatted=()
while IFS= read -r file; do
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        unformatted+=("$file")
    fi
done < <(git ls-files '*.cpp' '*.h')
if [ ${#unformatted[@]} -gt 0 ]; then
    printf 'not formatted with clang-format: %s\n' "${unformatted[@]}"
    exit 1
fi
echo "all C++ files formatted"
