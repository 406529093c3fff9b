# bash completion for orvane-cli

_orvane_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local commands="junk large dupes disk apps leftovers startup memory info history restore keep call"
    local global="--json --bytes --help --version"
    local deletion="--trash --keep-in-trash --dry-run --yes"

    # The command and its own subcommand, as typed so far.
    local command="" sub="" word i
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        [[ $word == -* ]] && continue
        if [[ -z $command ]]; then command=$word; elif [[ -z $sub ]]; then sub=$word; fi
    done

    case $prev in
        --min) COMPREPLY=($(compgen -W "1M 10M 100M 1G" -- "$cur")); return ;;
        --kind) COMPREPLY=($(compgen -W "video image archive disk doc other" -- "$cur")); return ;;
        --depth) COMPREPLY=($(compgen -W "1 2 3 4 5" -- "$cur")); return ;;
        --only)
            local ids="temp userCache userLogs systemCache trash developer browsers crashReports thumbnails windowsOld journal rotatedLogs flatpakCache snapRevisions flatpakUnused flatpakUnusedSystem oldDownloads"
            local done=${cur%,*} last=${cur##*,}
            [[ $cur == *,* ]] || done=""
            COMPREPLY=($(compgen -W "$ids" -P "${done:+$done,}" -- "$last"))
            return ;;
        --keep)
            if [[ $cur == in:* ]]; then
                COMPREPLY=($(compgen -d -P in: -- "${cur#in:}"))
            else
                COMPREPLY=($(compgen -W "newest oldest in:" -- "$cur"))
                compopt -o nospace 2>/dev/null
            fi
            return ;;
        --publisher | --cancel-after | --exclude | --temp-age | --trash-age | --downloads-age) return ;;
    esac

    local words="" folders=false
    case $command in
        "") words="$commands $global" ;;
        junk)
            local ages="--temp-age --trash-age --downloads-age"
            [[ $sub == clean ]] && words="--only --item --exclude $ages $deletion" || words="clean --exclude $ages" ;;
        large) words="--min --kind --csv --exclude"; folders=true ;;
        dupes) words="--min --no-cache --exclude --keep --delete $deletion"; folders=true ;;
        disk) words="--depth"; folders=true ;;
        leftovers) words="--publisher" ;;
        startup) [[ -z $sub ]] && words="enable disable remove" ;;
        memory) [[ -z $sub ]] && words="free" ;;
        history) words="--csv" ;;
        restore) words="--dry-run --yes" ;;
        keep)
            [[ -z $sub ]] && words="list add remove"
            [[ $sub == add ]] && folders=true
            ;;
        call)
            [[ -z $sub ]] && words="cancel homeDir revealPath openPath pickFolder systemInfo memoryInfo optimizeMemory scanJunk scanLargeFiles scanDuplicates listApps appLeftovers uninstallApp listStartupItems setStartupItem removeStartupItem analyzeDisk deleteItems emptyTrash sizeOf listHistory historyRun exportHistoryRun restoreItems keepList keepAdd keepRemove" || words="--events --cancel-after"
            ;;
    esac
    [[ -n $command ]] && words="$words --json --bytes --help"
    COMPREPLY=($(compgen -W "$words" -- "$cur"))
    if $folders && [[ $cur != -* ]]; then
        COMPREPLY+=($(compgen -d -- "$cur"))
    fi
}
complete -F _orvane_cli orvane-cli
