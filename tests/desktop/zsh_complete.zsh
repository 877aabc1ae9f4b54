#!/usr/bin/env zsh
# zsh_complete.zsh FOLDER LINE: the completions zsh offers at the end of LINE,
# one a line, with the completion functions of FOLDER first on fpath. An
# interactive zsh in a pseudo-terminal completes the line; compadd is wrapped
# to print what it adds, between two lines of a NUL byte (the way of the
# zsh-capture-completion script).
zmodload zsh/zpty
folder=$1 line=$2
zpty z zsh -f -i
init=$(mktemp)
trap 'rm -f $init' EXIT
cat >$init <<INIT
PROMPT=
fpath=($folder \$fpath)
autoload -Uz compinit && compinit -u -D
bindkey '^I' complete-word
bindkey '^M' undefined
zstyle ':completion:*' list-grouped false
zstyle ':completion:*' insert-tab false
marker() { print -rn -- \$'\0\n' }
compprefuncs=(marker)
comppostfuncs=(marker exit)
compadd() {
  if [[ \${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then
    builtin compadd "\$@"
    return
  fi
  local -a hits
  builtin compadd -A hits "\$@"
  (( \$#hits )) && print -rl -- \$hits
}
print ready
INIT
zpty -w z "source $init"
repeat 10; do
  zpty -r z got || break
  [[ $got == ready* ]] && break
done
zpty -w z "$line"$'\t'
integer inside=0
while zpty -r z; do :; done | tr -d '\r' | while IFS= read -r got; do
  if [[ $got == *$'\0'* ]]; then
    (( inside++ )) && break || continue
  fi
  (( inside )) && print -r -- $got
done
zpty -d z
