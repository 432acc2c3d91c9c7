# Asks a bash completion for the words it offers, as bash does on Tab: sources bash-completion
# ($1) and the completion ($2), splits the line typed so far ($3) into words as readline hands them
# over ("--dir=x" is "--dir", "=" and "x"), calls the completion function ($4) and prints the
# offered words one a line.
source "$1" && source "$2" || exit 1
COMP_LINE=$3
COMP_POINT=${#COMP_LINE}
read -ra COMP_WORDS <<<"${COMP_LINE//=/ = }"
[[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('')
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
"$4" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
