# bash completion for mavo-kk-cli: commands, options, profile names of the data folder.

# File and folder names, with or without the bash-completion helpers.
_mavo_kk_cli_files()
{
    if declare -F _filedir >/dev/null; then
        _filedir "$@"
    else
        local IFS=$'\n'
        COMPREPLY=($(compgen ${1:+-d} ${1:--f} -- "$cur"))
    fi
}

_mavo_kk_cli()
{
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion || return
    else
        cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]} words=("${COMP_WORDS[@]}") cword=$COMP_CWORD
    fi

    local commands="profiles search day eat stats export import sync-xml csv report check"
    local global="--data-dir --password --help --version"

    case $prev in
        --data-dir)
            _mavo_kk_cli_files -d
            return
            ;;
        --out | --in)
            _mavo_kk_cli_files
            return
            ;;
        --password | --limit | --days | --time | --date | --from | --to)
            return
            ;;
    esac

    # The command, and the data folder given before or after it.
    local i command= data=
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --data-dir) data=${words[i + 1]}; ((i++)) ;;
            --password) ((i++)) ;;
            -*) ;;
            *) [[ -z $command ]] && command=${words[i]} ;;
        esac
    done

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "$global" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    local options="--help --data-dir --password"
    case $command in
        search) options+=" --limit --profile" ;;
        day) options+=" --totals" ;;
        eat) options+=" --time --date" ;;
        stats) options+=" --days --from --to" ;;
        sync-xml | csv) options+=" --out --in" ;;
        report) options+=" --forum --html" ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi

    # The first argument of most commands is a profile.
    local args=0
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --data-dir | --password | --limit | --profile | --time | --date | --days | --from | --to | --out | --in) ((i++)) ;;
            -*) ;;
            *) ((args++)) ;;
        esac
    done
    if [[ $command != profiles && $command != search && $args -eq 1 ]] || [[ $prev == --profile ]]; then
        local IFS=$'\n'
        local dataopt=()
        [[ -n $data ]] && dataopt=(--data-dir "$data")
        COMPREPLY=($(compgen -W "$(mavo-kk-cli "${dataopt[@]}" profiles 2>/dev/null)" -- "$cur"))
        return
    fi
    case $command in
        export | import) [[ $args -eq 2 ]] && _mavo_kk_cli_files ;;
    esac
} &&
    complete -F _mavo_kk_cli mavo-kk-cli
