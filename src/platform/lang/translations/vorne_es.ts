<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>VORNE</name>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>&amp;Cadastros</source>
        <translation>&amp;Registros</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Conhecimentos de frete (CTRC)...</source>
        <translation>&amp;Conocimientos de flete (CTRC)...</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Fretes</source>
        <translation>&amp;Fletes</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Sistema</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <source>A Vista      </source>
        <translation>Al Contado</translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;gregar</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Abre Paréntesis</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <source>Ad&amp;iciona</source>
        <translation>Agre&amp;gar</translation>
    </message>
    <message>
        <source>Adic&amp;iona</source>
        <translation>Agre&amp;gar</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <source>Cheque-Pré</source>
        <translation>Cheque Diferido</translation>
    </message>
    <message>
        <source>Condição</source>
        <translation>Condición</translation>
    </message>
    <message>
        <source>Condição Pagto</source>
        <translation>Condición de Pago</translation>
    </message>
    <message>
        <source>Condições Pagamento</source>
        <translation>Condiciones de Pago</translation>
    </message>
    <message>
        <source>Condições de pagamento</source>
        <translation>Condiciones de pago</translation>
    </message>
    <message>
        <source>Condições de pagamento (janela não modal)</source>
        <translation>Condiciones de pago (ventana no modal)</translation>
    </message>
    <message>
        <source>Configurar &amp;impressão...</source>
        <translation>Configurar &amp;impresión...</translation>
    </message>
    <message>
        <source>Conta Corrente Carreteiro</source>
        <translation>Cuenta Corriente Transportista</translation>
    </message>
    <message>
        <source>Conta Corrente Cooperado</source>
        <translation>Cuenta Corriente Cooperado</translation>
    </message>
    <message>
        <source>Conta Corrente Representante</source>
        <translation>Cuenta Corriente Representante</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Cooperativa</source>
        <translation>Cooperativa</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Data de Pagamento</source>
        <translation>Fecha de Pago</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Detalhe Grupos Permitidos</source>
        <translation>Detalle de Grupos Permitidos</translation>
    </message>
    <message>
        <source>Detalhes Condição Pagamento</source>
        <translation>Detalles Condición de Pago</translation>
    </message>
    <message>
        <source>Detalhes Parcela</source>
        <translation>Detalles de la Cuota</translation>
    </message>
    <message>
        <source>Dia Vencimento</source>
        <translation>Día de Vencimiento</translation>
    </message>
    <message>
        <source>Dia da Semana</source>
        <translation>Día de la Semana</translation>
    </message>
    <message>
        <source>Dia do Mês</source>
        <translation>Día del Mes</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Distinto</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Entidades Permitidas</source>
        <translation>Entidades Permitidas</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Especie de Cobro</translation>
    </message>
    <message>
        <source>Espécies de Cobrança Permitidas</source>
        <translation>Especies de Cobro Permitidas</translation>
    </message>
    <message>
        <source>Espécies de cobrança (exemplo do framework)</source>
        <translation>Especies de cobro (ejemplo del framework)</translation>
    </message>
    <message>
        <source>Exc&amp;lui</source>
        <translation>Elimi&amp;nar</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Elimina el registro actual</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Cierra Paréntesis</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Terminado en</translation>
    </message>
    <message>
        <source>Folha Pgto</source>
        <translation>Planilla de Pago</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Grupos Permitidos</source>
        <translation>Grupos Permitidos</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de verificación</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Limite Dias</source>
        <translation>Límite de Días</translation>
    </message>
    <message>
        <source>Limite de dias</source>
        <translation>Límite de días</translation>
    </message>
    <message>
        <source>M&amp;odifica</source>
        <translation>M&amp;odificar</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Mayor o Igual</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Menor o Igual</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Modi&amp;fica</source>
        <translation>Modi&amp;ficar</translation>
    </message>
    <message>
        <source>Mês Atual</source>
        <translation>Mes Actual</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>Parcela</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Permite vencimento programado</source>
        <translation>Permite vencimiento programado</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Período Faturamento</source>
        <translation>Período de Facturación</translation>
    </message>
    <message>
        <source>Pesquisa espécie de cobrança (F3)</source>
        <translation>Busca especie de cobro (F3)</translation>
    </message>
    <message>
        <source>Pesquisa família (F3)</source>
        <translation>Busca familia (F3)</translation>
    </message>
    <message>
        <source>Pesquisa grupo da família (F3)</source>
        <translation>Busca grupo de la familia (F3)</translation>
    </message>
    <message>
        <source>Pesquisa tipo de entidade (F3)</source>
        <translation>Busca tipo de entidad (F3)</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Próximo Mês</source>
        <translation>Próximo Mes</translation>
    </message>
    <message>
        <source>Página de alinhamento — formulário Ostrevin</source>
        <translation>Página de alineación — formulario Ostrevin</translation>
    </message>
    <message>
        <source>Página de alinhamento — formulário Quelmar</source>
        <translation>Página de alineación — formulario Quelmar</translation>
    </message>
    <message>
        <source>Quantidade Dias</source>
        <translation>Cantidad de Días</translation>
    </message>
    <message>
        <source>Quarta-Feira</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Quinta-Feira</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Sai&amp;r</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>Se nenhuma for informada todas as Espécies de Cobrança ficam permitidas, respeitando as preferências do Cliente e Agente de Vendas</source>
        <translation>Si no se informa ninguna, todas las Especies de Cobro quedan permitidas, respetando las preferencias del Cliente y del Agente de Ventas</translation>
    </message>
    <message>
        <source>Segunda-Feira</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Sexta-Feira</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Terça-Feira</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Tipo de Pagamento</source>
        <translation>Tipo de Pago</translation>
    </message>
    <message>
        <source>Total Percentual:</source>
        <translation>Porcentaje Total:</translation>
    </message>
    <message>
        <source>Título         </source>
        <translation>Título</translation>
    </message>
    <message>
        <source>VORNE ERP — host de referência</source>
        <translation>VORNE ERP — host de referencia</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copia a condição corrente com parcelas e permissões</source>
        <translation>Copia la condición actual con cuotas y permisos</translation>
    </message>
    <message>
        <source>&amp;Copiar condição</source>
        <translation>&amp;Copiar condición</translation>
    </message>
    <message>
        <source>Copiar condição</source>
        <translation>Copiar condición</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Simular &amp;vencimentos</source>
        <translation>Simular &amp;vencimientos</translation>
    </message>
    <message>
        <source>Mostra os vencimentos e valores das parcelas para uma nota</source>
        <translation>Muestra los vencimientos y valores de las cuotas para una factura</translation>
    </message>
    <message>
        <source>Simular vencimentos</source>
        <translation>Simular vencimientos</translation>
    </message>
    <message>
        <source>Data de emissão</source>
        <translation>Fecha de emisión</translation>
    </message>
    <message>
        <source>Valor da nota</source>
        <translation>Valor de la factura</translation>
    </message>
    <message>
        <source>S&amp;imular</source>
        <translation>S&amp;imular</translation>
    </message>
    <message>
        <source>Calcula os vencimentos</source>
        <translation>Calcula los vencimientos</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Filtro ativo</source>
        <translation>Filtro activo</translation>
    </message>
    <message>
        <source>registro</source>
        <translation>registro</translation>
    </message>
    <message>
        <source>registros</source>
        <translation>registros</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Añade &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Quita</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Búsqueda:</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Conhecimentos de Frete (CTRC)</source>
        <translation>Conocimientos de Flete (CTRC)</translation>
    </message>
    <message>
        <source>&amp;Atualizar</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>Lista de novo os conhecimentos com os filtros</source>
        <translation>Lista de nuevo los conocimientos con los filtros</translation>
    </message>
    <message>
        <source>Imprimir &amp;Quelmar</source>
        <translation>Imprimir &amp;Quelmar</translation>
    </message>
    <message>
        <source>Imprime os conhecimentos selecionados no formulário Quelmar</source>
        <translation>Imprime los conocimientos seleccionados en el formulario Quelmar</translation>
    </message>
    <message>
        <source>Imprimir &amp;Ostrevin</source>
        <translation>Imprimir &amp;Ostrevin</translation>
    </message>
    <message>
        <source>Imprime os conhecimentos selecionados no formulário Ostrevin</source>
        <translation>Imprime los conocimientos seleccionados en el formulario Ostrevin</translation>
    </message>
    <message>
        <source>&amp;Configurar impressão</source>
        <translation>&amp;Configurar impresión</translation>
    </message>
    <message>
        <source>Escolhe a impressora ou o arquivo de saída e ajusta o formulário</source>
        <translation>Elige la impresora o el archivo de salida y ajusta el formulario</translation>
    </message>
    <message>
        <source>Emissão de</source>
        <translation>Emisión de</translation>
    </message>
    <message>
        <source>até</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>Impressos</source>
        <translation>Impresos</translation>
    </message>
    <message>
        <source>Cancelados</source>
        <translation>Cancelados</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Valor do frete</source>
        <translation>Valor del flete</translation>
    </message>
    <message>
        <source>Configurar impressão de conhecimentos</source>
        <translation>Configurar impresión de conocimientos</translation>
    </message>
    <message>
        <source>Enviar os conhecimentos para:</source>
        <translation>Enviar los conocimientos a:</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Procurar...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Impressora do botão Imprimir da visualização</source>
        <translation>Impresora del botón Imprimir de la vista previa</translation>
    </message>
    <message>
        <source>Impressora matricial</source>
        <translation>Impresora matricial</translation>
    </message>
    <message>
        <source>Ligação:</source>
        <translation>Conexión:</translation>
    </message>
    <message>
        <source>Fila:</source>
        <translation>Cola:</translation>
    </message>
    <message>
        <source>Nenhuma fila encontrada no sistema de impressão: o administrador cria uma fila "raw" para a impressora (lpadmin -p matricial -E -v URI -m raw; lpinfo -v mostra a URI) ou use a ligação direta.</source>
        <translation>No se encontró ninguna cola en el sistema de impresión: el administrador crea una cola "raw" para la impresora (lpadmin -p matricial -E -v URI -m raw; lpinfo -v muestra la URI) o use la conexión directa.</translation>
    </message>
    <message>
        <source>Em branco: a fila padrão do sistema.</source>
        <translation>En blanco: la cola predeterminada del sistema.</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Posicionar cada campo pela margem (mais preciso; desmarque se a impressora imprimir os campos fora do lugar)</source>
        <translation>Posicionar cada campo desde el margen (más preciso; desmarque si la impresora imprime los campos fuera de lugar)</translation>
    </message>
    <message>
        <source>Ajuste do formulário Quelmar:</source>
        <translation>Ajuste del formulario Quelmar:</translation>
    </message>
    <message>
        <source>para a direita</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>para baixo</source>
        <translation>hacia abajo</translation>
    </message>
    <message>
        <source>Ajuste do formulário Ostrevin:</source>
        <translation>Ajuste del formulario Ostrevin:</translation>
    </message>
    <message>
        <source>Cópias:</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <source>Arquivo PDF</source>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>Arquivo texto (para conferir ou procurar)</source>
        <translation>Archivo de texto (para revisar o buscar)</translation>
    </message>
    <message>
        <source>Fila de impressão do sistema</source>
        <translation>Cola de impresión del sistema</translation>
    </message>
    <message>
        <source>Gravar em arquivo para imprimir depois (.prn)</source>
        <translation>Grabar en archivo para imprimir después (.prn)</translation>
    </message>
    <message>
        <source>Ligada direto neste computador (porta USB ou paralela)</source>
        <translation>Conectada directamente a este equipo (puerto USB o paralelo)</translation>
    </message>
    <message>
        <source>Matricial de 24 agulhas (Epson LQ e compatíveis)</source>
        <translation>Matricial de 24 agujas (Epson LQ y compatibles)</translation>
    </message>
    <message>
        <source>Matricial de 9 agulhas (Epson FX, LX e compatíveis)</source>
        <translation>Matricial de 9 agujas (Epson FX, LX y compatibles)</translation>
    </message>
    <message>
        <source>Matricial mais recente, com ESC/P2 (Epson LQ-590, LX-350 e similares)</source>
        <translation>Matricial más reciente, con ESC/P2 (Epson LQ-590, LX-350 y similares)</translation>
    </message>
    <message>
        <source>Visualizar na tela</source>
        <translation>Ver en pantalla</translation>
    </message>
    <message>
        <source>Operação não permitida! Percentual igual a zero. Por favor verifique.</source>
        <translation>¡Operación no permitida! Porcentaje igual a cero. Por favor verifique.</translation>
    </message>
    <message>
        <source>Porcentagem não deve ultrapassar a 100%!</source>
        <translation>¡El porcentaje no debe superar el 100%!</translation>
    </message>
    <message>
        <source>Operação não permitida! Já Existe uma Parcela Cadastrada Para este Período. Por favor verifique.</source>
        <translation>¡Operación no permitida! Ya existe una cuota registrada para este período. Por favor verifique.</translation>
    </message>
    <message>
        <source>Data de Vencimento Não pode ser Inferior a Data de Emissão. &#13;O Dia de Vencimento está Menor, que o Dia Final de Emissão. Por Favor Verifique!</source>
        <translation>La fecha de vencimiento no puede ser anterior a la fecha de emisión. &#13;El día de vencimiento es menor que el día final de emisión. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Por favor, Totalize o valor para o Percentual de 100% na aba "Parcelas"</source>
        <translation>Por favor, complete el porcentaje hasta el 100% en la pestaña "Cuotas"</translation>
    </message>
    <message>
        <source>A Soma das Parcelas Deve Ser Igual a 100%</source>
        <translation>La suma de las cuotas debe ser igual al 100%</translation>
    </message>
    <message>
        <source>Esse Grupo não é dessa Família!</source>
        <translation>¡Este grupo no es de esta familia!</translation>
    </message>
    <message>
        <source>Operação não permitida! Percentual negativo. Por favor verifique.</source>
        <translation>¡Operación no permitida! Porcentaje negativo. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! Quantidade de dias negativa. Por favor verifique.</source>
        <translation>¡Operación no permitida! Cantidad de días negativa. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Dia do Mês deve estar entre 1 e 31. Por favor verifique.</source>
        <translation>¡Operación no permitida! El día del mes debe estar entre 1 y 31. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! Limite de dias negativo. Por favor verifique.</source>
        <translation>¡Operación no permitida! Límite de días negativo. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! Informe o início e o fim do Período Faturamento. Por favor verifique.</source>
        <translation>¡Operación no permitida! Informe el inicio y el fin del período de facturación. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! O dia "%1" não existe: informe de 1 a 31 ou 99 - último dia mês. Por favor verifique.</source>
        <translation>¡Operación no permitida! El día "%1" no existe: informe de 1 a 31 o 99 - último día del mes. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Período Faturamento "%1 à %2" termina antes de começar. Por favor verifique.</source>
        <translation>¡Operación no permitida! El período de facturación "%1 a %2" termina antes de empezar. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! Informe o Dia Vencimento. Por favor verifique.</source>
        <translation>¡Operación no permitida! Informe el día de vencimiento. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! Informe o mês do vencimento (Mês Atual ou Próximo Mês). Por favor verifique.</source>
        <translation>¡Operación no permitida! Informe el mes del vencimiento (mes actual o mes siguiente). Por favor verifique.</translation>
    </message>
    <message>
        <source>Informe o Tipo de Entidade! Por favor verifique.</source>
        <translation>¡Informe el tipo de entidad! Por favor verifique.</translation>
    </message>
    <message>
        <source>Tipo de Entidade "%1" não cadastrado! Por favor verifique.</source>
        <translation>¡Tipo de entidad "%1" no registrado! Por favor verifique.</translation>
    </message>
    <message>
        <source>Este Tipo de Entidade já é permitido nesta condição! Por favor verifique.</source>
        <translation>¡Este tipo de entidad ya está permitido en esta condición! Por favor verifique.</translation>
    </message>
    <message>
        <source>Este Grupo já é permitido nesta condição! Por favor verifique.</source>
        <translation>¡Este grupo ya está permitido en esta condición! Por favor verifique.</translation>
    </message>
    <message>
        <source>Situação:</source>
        <translation>Situación:</translation>
    </message>
    <message>
        <source>Completa</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Incompleta</source>
        <translation>Incompleta</translation>
    </message>
    <message>
        <source>dia %1</source>
        <translation>día %1</translation>
    </message>
    <message>
        <source>dias %1 a %2</source>
        <translation>días %1 a %2</translation>
    </message>
    <message>
        <source>faltam %1 %</source>
        <translation>faltan %1 %</translation>
    </message>
    <message>
        <source>excedem %1 %</source>
        <translation>exceden %1 %</translation>
    </message>
    <message>
        <source>período "%1 à %2" inválido</source>
        <translation>período "%1 a %2" inválido</translation>
    </message>
    <message>
        <source>sem período</source>
        <translation>sin período</translation>
    </message>
    <message>
        <source>em mais de um período</source>
        <translation>en más de un período</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
    <message>
        <source>A senha do papel de acesso configurada contém caracteres não permitidos.</source>
        <translation>La contraseña configurada del rol de acceso contiene caracteres no permitidos.</translation>
    </message>
    <message>
        <source>A senha do papel de acesso VORNE_USER não está configurada nesta instalação (variável VORNE_ROLE_PASSWORD ou arquivo vorne.conf).</source>
        <translation>La contraseña del rol de acceso VORNE_USER no está configurada en esta instalación (variable VORNE_ROLE_PASSWORD o archivo vorne.conf).</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea grabar el registro?</translation>
    </message>
    <message>
        <source>Selecione a empresa dos conhecimentos de frete.</source>
        <translation>Seleccione la empresa de los conocimientos de flete.</translation>
    </message>
    <message>
        <source>A tela de conhecimentos de frete não está aberta.</source>
        <translation>La pantalla de conocimientos de flete no está abierta.</translation>
    </message>
    <message>
        <source>Imprimindo conhecimento %1 de %2</source>
        <translation>Imprimiendo conocimiento %1 de %2</translation>
    </message>
    <message>
        <source>Conhecimento nº %1</source>
        <translation>Conocimiento nº %1</translation>
    </message>
    <message>
        <source>Módulo não iniciado</source>
        <translation>Módulo no iniciado</translation>
    </message>
    <message>
        <source>Empresa: %1</source>
        <translation>Empresa: %1</translation>
    </message>
    <message>
        <source>Idioma do módulo: %1</source>
        <translation>Idioma del módulo: %1</translation>
    </message>
    <message>
        <source>Endereço de banco de dados não suportado por este host: %1. Informe o caminho de um arquivo do banco embutido ou um endereço postgresql://usuario@servidor:porta/banco.</source>
        <translation>Dirección de base de datos no admitida por este host: %1. Indique la ruta de un archivo de la base integrada o una dirección postgresql://usuario@servidor:puerto/base.</translation>
    </message>
    <message>
        <source>Banco de dados não encontrado: %1</source>
        <translation>Base de datos no encontrada: %1</translation>
    </message>
    <message>
        <source>Não foi possível carregar o módulo %1: %2</source>
        <translation>No fue posible cargar el módulo %1: %2</translation>
    </message>
    <message>
        <source>O módulo %1 não exporta DBSync e LibExit</source>
        <translation>El módulo %1 no exporta DBSync y LibExit</translation>
    </message>
    <message>
        <source>Impresso(s) também, como pedido por --include-cancelled.</source>
        <translation>Impreso(s) también, como lo pide --include-cancelled.</translation>
    </message>
    <message>
        <source>Não impresso(s); --include-cancelled os imprime também.</source>
        <translation>No impreso(s); --include-cancelled los imprime también.</translation>
    </message>
    <message>
        <source>com --print, imprime também os conhecimentos cancelados</source>
        <translation>con --print, imprime también los conocimientos cancelados</translation>
    </message>
    <message>
        <source>Idioma %1 inexistente: use 1 (português), 2 (espanhol) ou 3 (inglês).</source>
        <translation>Idioma %1 inexistente: use 1 (portugués), 2 (español) o 3 (inglés).</translation>
    </message>
    <message>
        <source>A empresa %1 não existe neste banco de dados.</source>
        <translation>La empresa %1 no existe en esta base de datos.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1.</source>
        <translation>No fue posible crear la carpeta %1.</translation>
    </message>
    <message>
        <source>arquivo do banco de dados ERP embutido, postgresql://usuario@servidor:porta/banco ou odbc://FONTE_DE_DADOS</source>
        <translation>archivo de la base de datos ERP embebida, postgresql://usuario@servidor:puerto/base u odbc://FUENTE_DE_DATOS</translation>
    </message>
    <message>
        <source>Não foi possível localizar as bibliotecas do programa.</source>
        <translation>No fue posible localizar las bibliotecas del programa.</translation>
    </message>
    <message>
        <source>Informe o nome do arquivo.</source>
        <translation>Indique el nombre del archivo.</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Impresso</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>O módulo carregado não oferece a impressão deste formulário.</source>
        <translation>El módulo cargado no ofrece la impresión de este formulario.</translation>
    </message>
    <message>
        <source>Selecione os conhecimentos a imprimir.</source>
        <translation>Seleccione los conocimientos que desea imprimir.</translation>
    </message>
    <message>
        <source>visualização na tela</source>
        <translation>vista previa en pantalla</translation>
    </message>
    <message>
        <source>fila de impressão padrão</source>
        <translation>cola de impresión predeterminada</translation>
    </message>
    <message>
        <source>fila de impressão %1</source>
        <translation>cola de impresión %1</translation>
    </message>
    <message>
        <source>%1 conhecimento impresso em %2</source>
        <translation>%1 conocimiento impreso en %2</translation>
    </message>
    <message>
        <source>%1 conhecimentos impressos em %2</source>
        <translation>%1 conocimientos impresos en %2</translation>
    </message>
    <message>
        <source>%1 cancelado pelo usuário</source>
        <translation>%1 cancelado por el usuario</translation>
    </message>
    <message>
        <source>%1 cancelados pelo usuário</source>
        <translation>%1 cancelados por el usuario</translation>
    </message>
    <message>
        <source>%1 campo cortado para caber no seu quadro do formulário</source>
        <translation>%1 campo cortado para caber en su casilla del formulario</translation>
    </message>
    <message>
        <source>%1 campos cortados para caber nos seus quadros do formulário</source>
        <translation>%1 campos cortados para caber en sus casillas del formulario</translation>
    </message>
    <message>
        <source>%1 conhecimento cancelado não impresso</source>
        <translation>%1 conocimiento cancelado no impreso</translation>
    </message>
    <message>
        <source>%1 conhecimentos cancelados não impressos</source>
        <translation>%1 conocimientos cancelados no impresos</translation>
    </message>
    <message>
        <source>O conhecimento %1 está cancelado.</source>
        <translation>El conocimiento %1 está cancelado.</translation>
    </message>
    <message>
        <source>Os conhecimentos %1 estão cancelados.</source>
        <translation>Los conocimientos %1 están cancelados.</translation>
    </message>
    <message>
        <source>Imprimir também os cancelados? Sim imprime todos, Não imprime só os demais, Cancelar não imprime nenhum.</source>
        <translation>¿Imprimir también los cancelados? Sí imprime todos, No imprime solo los demás, Cancelar no imprime ninguno.</translation>
    </message>
    <message>
        <source>%1 e mais %2</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>O módulo VORNE precisa da aplicação do sistema para abrir suas janelas.</source>
        <translation>El módulo VORNE necesita la aplicación del sistema para abrir sus ventanas.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o módulo VORNE: %1</source>
        <translation>No fue posible iniciar el módulo VORNE: %1</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
    <message>
        <source>Data Inválida!
&#13;Estilo válido : DD/MM/AAAA</source>
        <translation>¡Fecha inválida!
&#13;Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Valor igual a</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Diferente de</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Menor o igual a</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Mayor o igual a</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>¡Seleccione un campo disponible!</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>¡Ningún campo fue seleccionado!</translation>
    </message>
    <message>
        <source>Opção de comparação inválida: %1.</source>
        <translation>Opción de comparación inválida: %1.</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Valor final</translation>
    </message>
    <message>
        <source>Erro no filtro!&#13;Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.&#13;</source>
        <translation>¡Error en el filtro!&#13;Verifique que el CRITERIO DE SELECCIÓN no tenga errores.&#13;</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
    <message>
        <source>O critério de seleção está incompleto: cada E, OU e comparação precisa dos dois lados, e cada parêntese aberto precisa ser fechado.</source>
        <translation>El criterio de selección está incompleto: cada Y, O y comparación necesita sus dos lados, y cada paréntesis abierto debe cerrarse.</translation>
    </message>
    <message>
        <source>O critério de seleção não pode usar sequências (NEXTVAL, CURRVAL).</source>
        <translation>El criterio de selección no puede usar secuencias (NEXTVAL, CURRVAL).</translation>
    </message>
    <message>
        <source>A pesquisa não tem o campo de resultado %1.</source>
        <translation>La búsqueda no tiene el campo de resultado %1.</translation>
    </message>
    <message>
        <source>Pesquisa em: %1</source>
        <translation>Buscar en: %1</translation>
    </message>
    <message>
        <source>Informe uma das situações, "Ativo" ou "Inativo" !</source>
        <translation>¡Indique una de las situaciones, "Activo" o "Inactivo"!</translation>
    </message>
    <message>
        <source>A base de dados "%1" não está conectada.</source>
        <translation>La base de datos "%1" no está conectada.</translation>
    </message>
    <message>
        <source>%1 parcela</source>
        <translation>%1 cuota</translation>
    </message>
    <message>
        <source>%1 parcelas</source>
        <translation>%1 cuotas</translation>
    </message>
    <message>
        <source>%1 tipo de entidade</source>
        <translation>%1 tipo de entidad</translation>
    </message>
    <message>
        <source>%1 tipos de entidade</source>
        <translation>%1 tipos de entidad</translation>
    </message>
    <message>
        <source>%1 grupo permitido</source>
        <translation>%1 grupo permitido</translation>
    </message>
    <message>
        <source>%1 grupos permitidos</source>
        <translation>%1 grupos permitidos</translation>
    </message>
    <message>
        <source>%1 espécie de cobrança</source>
        <translation>%1 especie de cobro</translation>
    </message>
    <message>
        <source>%1 espécies de cobrança</source>
        <translation>%1 especies de cobro</translation>
    </message>
    <message>
        <source>Há uma gravação em andamento; conclua-a antes de continuar.</source>
        <translation>Hay una grabación en curso; termínela antes de continuar.</translation>
    </message>
    <message>
        <source>possui %1</source>
        <translation>tiene %1</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Informe o código da nova condição de pagamento.</source>
        <translation>Indique el código de la nueva condición de pago.</translation>
    </message>
    <message>
        <source>Já existe uma condição de pagamento com o código "%1".</source>
        <translation>Ya existe una condición de pago con el código "%1".</translation>
    </message>
    <message>
        <source>'%1' não é um valor numérico válido</source>
        <translation>'%1' no es un valor numérico válido</translation>
    </message>
    <message>
        <source>Informe a data de emissão.</source>
        <translation>Indique la fecha de emisión.</translation>
    </message>
    <message>
        <source>A condição não tem parcelas.</source>
        <translation>La condición no tiene cuotas.</translation>
    </message>
    <message>
        <source>Nenhum período de faturamento da condição vale para o dia %1.</source>
        <translation>Ningún período de facturación de la condición vale para el día %1.</translation>
    </message>
    <message>
        <source>As parcelas somam %1: os valores não completam o total.</source>
        <translation>Las cuotas suman %1: los valores no completan el total.</translation>
    </message>
    <message>
        <source>A condição de pagamento "%1" não pode ser excluída: está em uso em %2.</source>
        <translation>La condición de pago "%1" no se puede borrar: está en uso en %2.</translation>
    </message>
    <message>
        <source>Deseja excluir a condição de pagamento "%1"?</source>
        <translation>¿Desea borrar la condición de pago "%1"?</translation>
    </message>
    <message>
        <source>A condição de pagamento "%1" %2.
Deseja excluí-la com tudo o que possui?</source>
        <translation>La condición de pago "%1" %2.
¿Desea borrarla con todo lo que tiene?</translation>
    </message>
    <message>
        <source>Código da nova condição (cópia de "%1"):</source>
        <translation>Código de la nueva condición (copia de "%1"):</translation>
    </message>
    <message>
        <source>Descrição da nova condição:</source>
        <translation>Descripción de la nueva condición:</translation>
    </message>
    <message>
        <source>Espécie de Cobrança "%1" não cadastrada! Por favor verifique.</source>
        <translation>¡Especie de cobro "%1" no registrada! Por favor verifique.</translation>
    </message>
    <message>
        <source>A tela de condições de pagamento não está aberta.</source>
        <translation>La pantalla de condiciones de pago no está abierta.</translation>
    </message>
    <message>
        <source>Condição de Pagamento Inválida !</source>
        <translation>¡Condición de pago inválida!</translation>
    </message>
    <message>
        <source>Condição Pagamento inválida !</source>
        <translation>¡Condición de pago inválida!</translation>
    </message>
    <message>
        <source>A condição de pagamento "%1" foi gravada, mas não está na lista da tela (verifique o filtro). Abra-a novamente para continuar.</source>
        <translation>La condición de pago "%1" fue grabada, pero no está en la lista de la pantalla (verifique el filtro). Ábrala de nuevo para continuar.</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>"%1" não é um número inteiro válido. Digite só algarismos, como em %2.</source>
        <translation>"%1" no es un número entero válido. Escriba solo dígitos, como en %2.</translation>
    </message>
    <message>
        <source>"%1" não é um número válido. Digite o número com "%2" antes dos decimais, como em %3.</source>
        <translation>"%1" no es un número válido. Escriba el número con "%2" antes de los decimales, como en %3.</translation>
    </message>
    <message>
        <source>O arquivo de configuração %1 pode ser lido por outros usuários e não será usado, pois guarda senhas. Deixe-o legível só pelo dono (chmod 600 %1).</source>
        <translation>Otros usuarios pueden leer el archivo de configuración %1 y no se usará, porque guarda contraseñas. Déjelo legible solo por el dueño (chmod 600 %1).</translation>
    </message>
    <message>
        <source>O arquivo de configuração %1 não é um arquivo comum e não será usado.</source>
        <translation>El archivo de configuración %1 no es un archivo común y no se usará.</translation>
    </message>
    <message>
        <source>O arquivo de configuração %1, indicado em VORNE_CONFIG, não existe.</source>
        <translation>El archivo de configuración %1, indicado en VORNE_CONFIG, no existe.</translation>
    </message>
    <message>
        <source>O arquivo de configuração %1 pertence a outro usuário e não será usado, pois guarda senhas.</source>
        <translation>El archivo de configuración %1 pertenece a otro usuario y no se usará, porque guarda contraseñas.</translation>
    </message>
    <message>
        <source>O arquivo de configuração %1 pode ser alterado por outros usuários e não será usado. Deixe-o gravável só pelo dono (chmod 600 %1).</source>
        <translation>Otros usuarios pueden modificar el archivo de configuración %1 y no se usará. Déjelo modificable solo por el dueño (chmod 600 %1).</translation>
    </message>
    <message>
        <source>O arquivo de configuração %1 não pode ser lido: %2.</source>
        <translation>No se puede leer el archivo de configuración %1: %2.</translation>
    </message>
    <message>
        <source>O valor de %1 no arquivo de configuração %2 não está em UTF-8.</source>
        <translation>El valor de %1 en el archivo de configuración %2 no está en UTF-8.</translation>
    </message>
    <message>
        <source>O endereço do banco de dados contém caracteres de controle (quebra de linha, tabulação...) e não foi usado.</source>
        <translation>La dirección de la base de datos contiene caracteres de control (salto de línea, tabulación...) y no se usó.</translation>
    </message>
    <message>
        <source>Comando recusado: o texto não está em UTF-8 válido (byte %1 do comando).
</source>
        <translation>Comando rechazado: el texto no está en UTF-8 válido (byte %1 del comando).
</translation>
    </message>
    <message>
        <source>arquivo ou pasta inexistente</source>
        <translation>archivo o carpeta inexistente</translation>
    </message>
    <message>
        <source>permissão negada (peça o acesso ao administrador do sistema)</source>
        <translation>permiso denegado (pida el acceso al administrador del sistema)</translation>
    </message>
    <message>
        <source>não há espaço livre no disco</source>
        <translation>no hay espacio libre en el disco</translation>
    </message>
    <message>
        <source>o disco está somente para leitura</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>o caminho indicado é uma pasta, não um arquivo</source>
        <translation>la ruta indicada es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>parte do caminho não é uma pasta</source>
        <translation>parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>o dispositivo está ocupado</source>
        <translation>el dispositivo está ocupado</translation>
    </message>
    <message>
        <source>dispositivo inexistente ou desligado</source>
        <translation>dispositivo inexistente o apagado</translation>
    </message>
    <message>
        <source>dispositivo inexistente</source>
        <translation>dispositivo inexistente</translation>
    </message>
    <message>
        <source>erro de leitura ou gravação no dispositivo</source>
        <translation>error de lectura o escritura en el dispositivo</translation>
    </message>
    <message>
        <source>o arquivo já existe</source>
        <translation>el archivo ya existe</translation>
    </message>
    <message>
        <source>arquivos abertos demais</source>
        <translation>demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>operação não permitida</source>
        <translation>operación no permitida</translation>
    </message>
    <message>
        <source>conexão recusada</source>
        <translation>conexión rechazada</translation>
    </message>
    <message>
        <source>o tempo de conexão se esgotou</source>
        <translation>se agotó el tiempo de conexión</translation>
    </message>
    <message>
        <source>a comunicação foi interrompida</source>
        <translation>la comunicación se interrumpió</translation>
    </message>
    <message>
        <source>erro desconhecido</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados '%1'</source>
        <translation>No fue posible conectar a la base de datos '%1'</translation>
    </message>
    <message>
        <source>O campo '%1' deve ter um valor</source>
        <translation>El campo '%1' debe tener un valor</translation>
    </message>
    <message>
        <source>O campo '%1' aceita no máximo %2 caracteres; o texto informado tem %3.</source>
        <translation>El campo '%1' admite como máximo %2 caracteres; el texto escrito tiene %3.</translation>
    </message>
    <message>
        <source>O campo '%1' aceita valores até %2.</source>
        <translation>El campo '%1' admite valores hasta %2.</translation>
    </message>
    <message>
        <source>Operação não permitida! Numa condição à vista a parcela vence na emissão: 0 dias, sem data e sem dia da semana. Para vender a prazo, mude o Tipo de Pagamento. Por favor verifique.</source>
        <translation>¡Operación no permitida! En una condición al contado la cuota vence en la emisión: 0 días, sin fecha y sin día de la semana. Para vender a plazo, cambie el Tipo de Pago. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! Uma condição sem pagamento não tem parcelas. Exclua as parcelas ou mude o Tipo de Pagamento. Por favor verifique.</source>
        <translation>¡Operación no permitida! Una condición sin pago no tiene cuotas. Elimine las cuotas o cambie el Tipo de Pago. Por favor verifique.</translation>
    </message>
    <message>
        <source>A parcela com data fixa %1 vence antes da emissão (%2): a condição não vale para esta data de emissão.</source>
        <translation>La cuota con fecha fija %1 vence antes de la emisión (%2): la condición no sirve para esta fecha de emisión.</translation>
    </message>
    <message>
        <source>Registro não encontrado</source>
        <translation>Registro no encontrado</translation>
    </message>
    <message>
        <source>'%1' não é um valor numérico válido para o campo '%2'</source>
        <translation>'%1' no es un valor numérico válido para el campo '%2'</translation>
    </message>
    <message>
        <source>'%1' não é um valor inteiro válido para o campo '%2'</source>
        <translation>'%1' no es un valor entero válido para el campo '%2'</translation>
    </message>
    <message>
        <source>'%1' não é uma data válida para o campo '%2'</source>
        <translation>'%1' no es una fecha válida para el campo '%2'</translation>
    </message>
    <message>
        <source>'%1' não é um valor inteiro válido</source>
        <translation>'%1' no es un valor entero válido</translation>
    </message>
    <message>
        <source>'%1' não é uma data válida</source>
        <translation>'%1' no es una fecha válida</translation>
    </message>
    <message>
        <source>Falha na atualização: o registro foi alterado ou excluído por outro usuário.</source>
        <translation>Falló la actualización: otro usuario modificó o borró el registro.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1.</source>
        <translation>No fue posible leer el archivo %1.</translation>
    </message>
    <message>
        <source>Destino da impressão não informado.</source>
        <translation>Destino de la impresión no indicado.</translation>
    </message>
    <message>
        <source>Número de cópias inválido: %1.</source>
        <translation>Número de copias inválido: %1.</translation>
    </message>
    <message>
        <source>Salvar como PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>A visualização imprime somente na impressora matricial.</source>
        <translation>La vista previa imprime solo en la impresora matricial.</translation>
    </message>
    <message>
        <source>Nenhuma impressora matricial configurada: escolha-a em Configurar impressão.</source>
        <translation>Ninguna impresora matricial configurada: elíjala en Configurar impresión.</translation>
    </message>
    <message>
        <source>Se a marca saiu N colunas à direita, ajuste o deslocamento horizontal em -N colunas (N x %1 mm).</source>
        <translation>Si la marca salió N columnas a la derecha, ajuste el desplazamiento horizontal en -N columnas (N x %1 mm).</translation>
    </message>
    <message>
        <source>Se a marca saiu N linhas abaixo, ajuste o deslocamento vertical em -N linhas (N x %1 mm).</source>
        <translation>Si la marca salió N líneas más abajo, ajuste el desplazamiento vertical en -N líneas (N x %1 mm).</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo PDF "%1".</source>
        <translation>No fue posible grabar el archivo PDF "%1".</translation>
    </message>
    <message>
        <source>Cancelando: a impressão para depois da página atual.</source>
        <translation>Cancelando: la impresión se detiene después de la página actual.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo de impressão "%1": %2</source>
        <translation>No fue posible grabar el archivo de impresión "%1": %2</translation>
    </message>
    <message>
        <source>informe o dispositivo da impressora (por exemplo /dev/usb/lp0)</source>
        <translation>indique el dispositivo de la impresora (por ejemplo /dev/usb/lp0)</translation>
    </message>
    <message>
        <source>o dispositivo %1 não existe: confira se a impressora está ligada e conectada</source>
        <translation>el dispositivo %1 no existe: verifique que la impresora esté encendida y conectada</translation>
    </message>
    <message>
        <source>%1 é uma pasta, não o dispositivo de uma impressora</source>
        <translation>%1 es una carpeta, no el dispositivo de una impresora</translation>
    </message>
    <message>
        <source>sem permissão de escrita em %1: o usuário precisa pertencer ao grupo %2</source>
        <translation>sin permiso de escritura en %1: el usuario debe pertenecer al grupo %2</translation>
    </message>
    <message>
        <source>Não foi possível enviar a impressão ao dispositivo "%1": %2.</source>
        <translation>No fue posible enviar la impresión al dispositivo "%1": %2.</translation>
    </message>
    <message>
        <source>Não foi possível enviar a impressão ao dispositivo "%1": %2</source>
        <translation>No fue posible enviar la impresión al dispositivo "%1": %2</translation>
    </message>
    <message>
        <source>Não foi possível enviar a impressão à fila "%1": %2</source>
        <translation>No fue posible enviar la impresión a la cola "%1": %2</translation>
    </message>
    <message>
        <source>padrão</source>
        <translation>predeterminada</translation>
    </message>
    <message>
        <source>o programa de impressão %1 não está instalado (pacote cups-client)</source>
        <translation>el programa de impresión %1 no está instalado (paquete cups-client)</translation>
    </message>
    <message>
        <source>o programa de impressão não terminou</source>
        <translation>el programa de impresión no terminó</translation>
    </message>
    <message>
        <source>código de saída %1</source>
        <translation>código de salida %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo "%1".</source>
        <translation>No fue posible grabar el archivo "%1".</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>No fue posible iniciar la impresión del informe.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a impressão do relatório.</source>
        <translation>No fue posible concluir la impresión del informe.</translation>
    </message>
    <message>
        <source>O relatório não tem páginas para imprimir.</source>
        <translation>El informe no tiene páginas para imprimir.</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>"%1" não é uma data válida. Digite dia, mês e ano, como em 31/12/2024.</source>
        <translation>"%1" no es una fecha válida. Escriba día, mes y año, como en 31/12/2024.</translation>
    </message>
    <message>
        <source>Visualização da impressão</source>
        <translation>Vista previa de la impresión</translation>
    </message>
    <message>
        <source>Impressão</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Campo '%1' não encontrado.</source>
        <translation>Campo '%1' no encontrado.</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Primeira</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <source>Largura da página</source>
        <translation>Ancho de la página</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Tipo de arquivo de saída não reconhecido: %1 (use .pdf, .txt, .prn ou o dispositivo da impressora).</source>
        <translation>Tipo de archivo de salida no reconocido: %1 (use .pdf, .txt, .prn o el dispositivo de la impresora).</translation>
    </message>
    <message>
        <source>Posição do erro: linha %1, coluna %2
</source>
        <translation>Posición del error: línea %1, columna %2
</translation>
    </message>
    <message>
        <source>(%1 linha(s))
</source>
        <translation>(%1 fila(s))
</translation>
    </message>
    <message>
        <source>Uso: \d TABELA (por exemplo \d VORNE_MAT.FAMILIA)
</source>
        <translation>Uso: \d TABLA (por ejemplo \d VORNE_MAT.FAMILIA)
</translation>
    </message>
    <message>
        <source>(%1 coluna(s))
</source>
        <translation>(%1 columna(s))
</translation>
    </message>
    <message>
        <source>Comando desconhecido: %1 (use \d TABELA ou \q)
</source>
        <translation>Comando desconocido: %1 (use \d TABLA o \q)
</translation>
    </message>
    <message>
        <source>%1 linha(s) afetada(s).
</source>
        <translation>%1 fila(s) afectada(s).
</translation>
    </message>
    <message>
        <source>Comando executado.
</source>
        <translation>Comando ejecutado.
</translation>
    </message>
    <message>
        <source>Código do erro no banco: %1
</source>
        <translation>Código del error en la base: %1
</translation>
    </message>
    <message>
        <source>Comando incompleto ignorado (falta ';' no final).
</source>
        <translation>Comando incompleto ignorado (falta ';' al final).
</translation>
    </message>
    <message>
        <source>uso: vorne-sql [--csv] [--create|--demo] &lt;banco&gt; ["comando"]
  &lt;banco&gt;   arquivo, postgresql://usuario@servidor:porta/banco ou odbc://FONTE_DE_DADOS
  --csv     resultados em CSV
  --create  cria um banco de dados vazio
  --demo    cria um banco de dados com dados de demonstração
Sem comando, lê comandos da entrada, cada um terminado por ';'.
Comandos: \d TABELA descreve as colunas de uma tabela; \q sai.
</source>
        <translation>uso: vorne-sql [--csv] [--create|--demo] &lt;base&gt; ["comando"]
  &lt;base&gt;    archivo, postgresql://usuario@servidor:puerto/base u odbc://ORIGEN_DE_DATOS
  --csv     resultados en CSV
  --create  crea una base de datos vacía
  --demo    crea una base de datos con datos de demostración
Sin comando, lee comandos de la entrada, cada uno terminado por ';'.
Comandos: \d TABLA describe las columnas de una tabla; \q sale.
</translation>
    </message>
    <message>
        <source>Banco de dados criado: %1
</source>
        <translation>Base de datos creada: %1
</translation>
    </message>
    <message>
        <source>Host de referência do ERP VORNE</source>
        <translation>Host de referencia del ERP VORNE</translation>
    </message>
    <message>
        <source>banco</source>
        <translation>base</translation>
    </message>
    <message>
        <source>idioma: 1 português, 2 espanhol, 3 inglês</source>
        <translation>idioma: 1 portugués, 2 español, 3 inglés</translation>
    </message>
    <message>
        <source>empresa atual</source>
        <translation>empresa actual</translation>
    </message>
    <message>
        <source>demonstração sem janelas</source>
        <translation>demostración sin ventanas</translation>
    </message>
    <message>
        <source>lista os conhecimentos de frete (da empresa, com --company)</source>
        <translation>lista los conocimientos de flete (de la empresa, con --company)</translation>
    </message>
    <message>
        <source>imprime conhecimentos no formulário quelmar ou ostrevin</source>
        <translation>imprime conocimientos en el formulario quelmar u ostrevin</translation>
    </message>
    <message>
        <source>formulario</source>
        <translation>formulario</translation>
    </message>
    <message>
        <source>números dos conhecimentos, separados por vírgula</source>
        <translation>números de los conocimientos, separados por coma</translation>
    </message>
    <message>
        <source>arquivo de saída da impressão: .pdf, .txt ou .prn</source>
        <translation>archivo de salida de la impresión: .pdf, .txt o .prn</translation>
    </message>
    <message>
        <source>arquivo</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>repete um cenário de uso (arquivo de passos)</source>
        <translation>repite un escenario de uso (archivo de pasos)</translation>
    </message>
    <message>
        <source>carrega o módulo antes de criar a aplicação</source>
        <translation>carga el módulo antes de crear la aplicación</translation>
    </message>
    <message>
        <source>Não há tela para mostrar as janelas (DISPLAY não definido). Rode numa sessão gráfica ou use --list-bills, --print ou --demo.</source>
        <translation>No hay pantalla para mostrar las ventanas (DISPLAY no definido). Ejecute en una sesión gráfica o use --list-bills, --print o --demo.</translation>
    </message>
    <message>
        <source>--print pede --bills e --out.</source>
        <translation>--print requiere --bills y --out.</translation>
    </message>
    <message>
        <source>%1 página(s) impressa(s) em %2</source>
        <translation>%1 página(s) impresa(s) en %2</translation>
    </message>
    <message>
        <source>Formulário desconhecido: %1 (use quelmar ou ostrevin).</source>
        <translation>Formulario desconocido: %1 (use quelmar u ostrevin).</translation>
    </message>
    <message>
        <source>Número de conhecimento inválido: %1</source>
        <translation>Número de conocimiento no válido: %1</translation>
    </message>
    <message>
        <source>Informe os números dos conhecimentos a imprimir.</source>
        <translation>Informe los números de los conocimientos a imprimir.</translation>
    </message>
    <message>
        <source>Conhecimento(s) não encontrado(s): %1</source>
        <translation>Conocimiento(s) no encontrado(s): %1</translation>
    </message>
    <message>
        <source>Os conhecimentos informados são de mais de uma empresa (%1): informe --company.</source>
        <translation>Los conocimientos informados son de más de una empresa (%1): informe --company.</translation>
    </message>
    <message>
        <source>Conhecimento(s) não listado(s): %1</source>
        <translation>Conocimiento(s) no listado(s): %1</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Unidade de serviço desconhecida: %1</source>
        <translation>Unidad de servicio desconocida: %1</translation>
    </message>
    <message>
        <source>Valor "%1" do campo %2 (coluna %3) não é %4</source>
        <translation>El valor "%1" del campo %2 (columna %3) no es %4</translation>
    </message>
    <message>
        <source>Valor "%1" do campo %2 (coluna %3) está fora do intervalo aceito (%4)</source>
        <translation>El valor "%1" del campo %2 (columna %3) está fuera del intervalo aceptado (%4)</translation>
    </message>
    <message>
        <source>Documento XML inválido: %1</source>
        <translation>Documento XML no válido: %1</translation>
    </message>
    <message>
        <source>Valor "%1" inválido para o tipo %2</source>
        <translation>Valor "%1" no válido para el tipo %2</translation>
    </message>
    <message>
        <source>Tipo não registrado: %1</source>
        <translation>Tipo no registrado: %1</translation>
    </message>
    <message>
        <source>Resposta XML inválida: %1</source>
        <translation>Respuesta XML no válida: %1</translation>
    </message>
    <message>
        <source>Interface não registrada: %1</source>
        <translation>Interfaz no registrada: %1</translation>
    </message>
    <message>
        <source>%1 não tem a operação %2</source>
        <translation>%1 no tiene la operación %2</translation>
    </message>
    <message>
        <source>Resposta SOAP inválida: falta o envelope</source>
        <translation>Respuesta SOAP no válida: falta el sobre</translation>
    </message>
    <message>
        <source>Falha no serviço (%1): %2</source>
        <translation>Falla en el servicio (%1): %2</translation>
    </message>
    <message>
        <source>Resposta SOAP inesperada: %1 em vez de %2</source>
        <translation>Respuesta SOAP inesperada: %1 en lugar de %2</translation>
    </message>
    <message>
        <source>Resposta SOAP inválida: %1</source>
        <translation>Respuesta SOAP no válida: %1</translation>
    </message>
    <message>
        <source>%1 não tem a propriedade %2</source>
        <translation>%1 no tiene la propiedad %2</translation>
    </message>
    <message>
        <source>Tipo incompatível para a propriedade %1 de %2</source>
        <translation>Tipo incompatible para la propiedad %1 de %2</translation>
    </message>
    <message>
        <source>Valor "%1" inválido para %2</source>
        <translation>Valor "%1" no válido para %2</translation>
    </message>
    <message>
        <source>%1 não é um %2</source>
        <translation>%1 no es un %2</translation>
    </message>
    <message>
        <source>Propriedade duplicada %1 em %2</source>
        <translation>Propiedad duplicada %1 en %2</translation>
    </message>
    <message>
        <source>Data e hora inválida: "%1"</source>
        <translation>Fecha y hora no válida: "%1"</translation>
    </message>
    <message>
        <source>Valor decimal inválido: "%1"</source>
        <translation>Valor decimal no válido: "%1"</translation>
    </message>
    <message>
        <source>Um banco de dados não é criado por ODBC: crie-o pelo endereço postgresql://... (ou, no Oracle, com os scripts do servidor).</source>
        <translation>Una base de datos no se crea por ODBC: créela por la dirección postgresql://... (o, en Oracle, con los scripts del servidor).</translation>
    </message>
    <message>
        <source>O arquivo "%1" já existe; o banco de dados não foi criado.</source>
        <translation>El archivo "%1" ya existe; la base de datos no se creó.</translation>
    </message>
    <message>
        <source>Banco de dados não encontrado: "%1".</source>
        <translation>Base de datos no encontrada: "%1".</translation>
    </message>
    <message>
        <source>O banco de dados "%1" já contém o ERP; nada foi criado.</source>
        <translation>La base de datos "%1" ya contiene el ERP; no se creó nada.</translation>
    </message>
    <message>
        <source>O banco de dados "%1" não contém o ERP; crie-o com vorne-sql --create.</source>
        <translation>La base de datos "%1" no contiene el ERP; créela con vorne-sql --create.</translation>
    </message>
    <message>
        <source>Já existe um componente chamado %1.</source>
        <translation>Ya existe un componente llamado %1.</translation>
    </message>
    <message>
        <source>Janela já está em exibição modal.</source>
        <translation>La ventana ya se está mostrando en modo modal.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a página %1 do relatório.</source>
        <translation>No fue posible iniciar la página %1 del informe.</translation>
    </message>
    <message>
        <source>Registro com %1 campos; esperados %2.</source>
        <translation>Registro con %1 campos; se esperaban %2.</translation>
    </message>
    <message>
        <source>Não há registro corrente para ler o campo '%1'.</source>
        <translation>No hay registro actual para leer el campo '%1'.</translation>
    </message>
    <message>
        <source>Endereço de banco de dados inválido "%1": %2</source>
        <translation>Dirección de base de datos no válida "%1": %2</translation>
    </message>
    <message>
        <source>O driver PostgreSQL do Qt (QPSQL) não está instalado.</source>
        <translation>El driver PostgreSQL de Qt (QPSQL) no está instalado.</translation>
    </message>
    <message>
        <source>O driver ODBC do Qt (QODBC) não está instalado.</source>
        <translation>El driver ODBC de Qt (QODBC) no está instalado.</translation>
    </message>
    <message>
        <source>A fonte de dados ODBC %1 não é um servidor Oracle nem PostgreSQL.</source>
        <translation>El origen de datos ODBC %1 no es un servidor Oracle ni PostgreSQL.</translation>
    </message>
    <message>
        <source>Valor de texto com o caractere U+0000, que o PostgreSQL não guarda.</source>
        <translation>Valor de texto con el carácter U+0000, que PostgreSQL no guarda.</translation>
    </message>
    <message>
        <source>Endereço de banco de dados inválido "odbc://...": usuário e senha não fazem parte do endereço; use os da fonte de dados ODBC ou as configurações "odbc_user" e "odbc_password" da instalação.</source>
        <translation>Dirección de base de datos no válida "odbc://...": usuario y contraseña no forman parte de la dirección; use los del origen de datos ODBC o las configuraciones "odbc_user" y "odbc_password" de la instalación.</translation>
    </message>
    <message>
        <source>Endereço de banco de dados inválido "%1": use odbc://NOME_DA_FONTE_DE_DADOS (letras, dígitos, espaço, '_', '.' e '-').</source>
        <translation>Dirección de base de datos no válida "%1": use odbc://NOMBRE_DEL_ORIGEN_DE_DATOS (letras, dígitos, espacio, '_', '.' y '-').</translation>
    </message>
    <message>
        <source>Não há comando SQL de atualização para esta operação</source>
        <translation>No hay comando SQL de actualización para esta operación</translation>
    </message>
    <message>
        <source>Campo '%1' não encontrado</source>
        <translation>Campo '%1' no encontrado</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados '%1': nenhum meio de conexão configurado</source>
        <translation>No fue posible conectar a la base de datos '%1': ningún medio de conexión configurado</translation>
    </message>
    <message>
        <source>Já existe uma transação ativa no banco de dados '%1'</source>
        <translation>Ya existe una transacción activa en la base de datos '%1'</translation>
    </message>
    <message>
        <source>Banco de dados '%1' não encontrado</source>
        <translation>Base de datos '%1' no encontrada</translation>
    </message>
    <message>
        <source>Nenhum comando SQL informado</source>
        <translation>Ningún comando SQL informado</translation>
    </message>
    <message>
        <source>Nenhum valor para o parâmetro '%1'</source>
        <translation>Ningún valor para el parámetro '%1'</translation>
    </message>
    <message>
        <source>Não é possível alterar as atualizações em cache com o conjunto de dados aberto</source>
        <translation>No es posible cambiar las actualizaciones en caché con el conjunto de datos abierto</translation>
    </message>
    <message>
        <source>Nenhum objeto de atualização definido para o conjunto de dados</source>
        <translation>Ningún objeto de actualización definido para el conjunto de datos</translation>
    </message>
    <message>
        <source>Parâmetro '%1' não encontrado</source>
        <translation>Parámetro '%1' no encontrado</translation>
    </message>
    <message>
        <source>Componente %1 não encontrado.</source>
        <translation>Componente %1 no encontrado.</translation>
    </message>
    <message>
        <source>Linha de tradução inválida: %1</source>
        <translation>Línea de traducción no válida: %1</translation>
    </message>
    <message>
        <source>Posição fora da página: linha %1, coluna %2.</source>
        <translation>Posición fuera de la página: línea %1, columna %2.</translation>
    </message>
    <message>
        <source>Quantidade de linhas da página inválida: %1.</source>
        <translation>Cantidad de líneas de la página no válida: %1.</translation>
    </message>
    <message>
        <source>Quantidade de colunas da página inválida: %1.</source>
        <translation>Cantidad de columnas de la página no válida: %1.</translation>
    </message>
    <message>
        <source>Não há trabalho de impressão aberto.</source>
        <translation>No hay trabajo de impresión abierto.</translation>
    </message>
    <message>
        <source>O trabalho de impressão já está aberto.</source>
        <translation>El trabajo de impresión ya está abierto.</translation>
    </message>
    <message>
        <source>Fonte de impressão inválida: %1.</source>
        <translation>Fuente de impresión no válida: %1.</translation>
    </message>
    <message>
        <source>Recurso interno ausente: %1</source>
        <translation>Recurso interno ausente: %1</translation>
    </message>
    <message>
        <source>O conjunto de dados não está em modo de edição ou inserção</source>
        <translation>El conjunto de datos no está en modo de edición o inserción</translation>
    </message>
    <message>
        <source>Operação não permitida com o conjunto de dados fechado</source>
        <translation>Operación no permitida con el conjunto de datos cerrado</translation>
    </message>
    <message>
        <source>Não é possível modificar um conjunto de dados somente leitura</source>
        <translation>No se puede modificar un conjunto de datos de solo lectura</translation>
    </message>
    <message>
        <source>Não é possível executar esta operação em um conjunto de dados vazio</source>
        <translation>No se puede realizar esta operación en un conjunto de datos vacío</translation>
    </message>
    <message>
        <source>A senha do papel de acesso %1 não está configurada. Defina a variável de ambiente VORNE_ROLE_PASSWORD ou a linha "role_password = &lt;senha&gt;" no grupo [vorne] do arquivo vorne.conf (ao lado do executável, em ~/.config/vorne/ ou no caminho da variável VORNE_CONFIG).</source>
        <translation>La contraseña del rol de acceso %1 no está configurada. Defina la variable de entorno VORNE_ROLE_PASSWORD o la línea "role_password = &lt;contraseña&gt;" en el grupo [vorne] del archivo vorne.conf (junto al ejecutable, en ~/.config/vorne/ o en la ruta de la variable VORNE_CONFIG).</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados %1: %2</source>
        <translation>No fue posible conectar a la base de datos %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível conectar à fonte de dados ODBC %1: %2</source>
        <translation>No fue posible conectar al origen de datos ODBC %1: %2</translation>
    </message>
    <message>
        <source>Va&amp;riável</source>
        <translation>Va&amp;riable</translation>
    </message>
    <message>
        <source>&amp;Dia do Mês</source>
        <translation>&amp;Día del Mes</translation>
    </message>
    <message>
        <source>Dia Fixo &amp;Conforme Período Faturamento</source>
        <translation>Día Fijo según Período de Fa&amp;cturación</translation>
    </message>
    <message>
        <source>À Vis&amp;ta</source>
        <translation>Al Con&amp;tado</translation>
    </message>
    <message>
        <source>A Pra&amp;zo</source>
        <translation>A Pla&amp;zo</translation>
    </message>
    <message>
        <source>Sem &amp;Pagamento</source>
        <translation>Sin &amp;Pago</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Último dia Mês</source>
        <translation>Último día del Mes</translation>
    </message>
    <message>
        <source>Último dia</source>
        <translation>Último día</translation>
    </message>
    <message>
        <source>99 - último dia mês</source>
        <translation>99 - último día del mes</translation>
    </message>
    <message>
        <source>Listagem %1</source>
        <translation>Listado de %1</translation>
    </message>
    <message>
        <source>&lt;Nenhum registro para exibir&gt;</source>
        <translation>&lt;Ningún registro para mostrar&gt;</translation>
    </message>
    <message>
        <source>Valor inválido: informe o valor da nota, por exemplo %1.</source>
        <translation>Valor no válido: informe el valor de la factura, por ejemplo %1.</translation>
    </message>
    <message>
        <source>Cobrança</source>
        <translation>Cobranza</translation>
    </message>
    <message>
        <source>Carteira</source>
        <translation>Cartera</translation>
    </message>
    <message>
        <source>À Vista</source>
        <translation>Al Contado</translation>
    </message>
    <message>
        <source>Cartão</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>%1 não tem um objeto JSON: %2</source>
        <translation>%1 no tiene un objeto JSON: %2</translation>
    </message>
    <message>
        <source>%1 respondeu HTTP %2 na operação %3</source>
        <translation>%1 respondió HTTP %2 en la operación %3</translation>
    </message>
    <message>
        <source>%1 é um objeto ou uma lista: dê-o em JSON (--json)</source>
        <translation>%1 es un objeto o una lista: indíquelo en JSON (--json)</translation>
    </message>
    <message>
        <source>A codificação %1 de %2 não é suportada</source>
        <translation>La codificación %1 de %2 no es compatible</translation>
    </message>
    <message>
        <source>Conexão recusada por %1 na operação %2</source>
        <translation>Conexión rechazada por %1 en la operación %2</translation>
    </message>
    <message>
        <source>Elemento %1 no namespace "%2" em vez de "%3"</source>
        <translation>Elemento %1 en el namespace "%2" en lugar de "%3"</translation>
    </message>
    <message>
        <source>Endereço de serviço inválido: %1 (use http:// ou https://)</source>
        <translation>Dirección de servicio inválida: %1 (use http:// o https://)</translation>
    </message>
    <message>
        <source>Falha de comunicação com %1 na operação %2: %3</source>
        <translation>Falla de comunicación con %1 en la operación %2: %3</translation>
    </message>
    <message>
        <source>Interface desconhecida: %1 (veja vorne-soap list)</source>
        <translation>Interfaz desconocida: %1 (vea vorne-soap list)</translation>
    </message>
    <message>
        <source>Não foi possível ler %1: %2</source>
        <translation>No fue posible leer %1: %2</translation>
    </message>
    <message>
        <source>O arquivo %1 não tem nenhum certificado PEM de autoridade certificadora</source>
        <translation>El archivo %1 no tiene ningún certificado PEM de autoridad certificadora</translation>
    </message>
    <message>
        <source>O certificado de %1 não é confiável (%2) na operação %3</source>
        <translation>El certificado de %1 no es confiable (%2) en la operación %3</translation>
    </message>
    <message>
        <source>Resposta SOAP inesperada: %1 no namespace "%2" em vez de "%3"</source>
        <translation>Respuesta SOAP inesperada: %1 en el namespace "%2" en lugar de "%3"</translation>
    </message>
    <message>
        <source>Resposta SOAP inválida: a referência #%1 não tem elemento</source>
        <translation>Respuesta SOAP inválida: la referencia #%1 no tiene elemento</translation>
    </message>
    <message>
        <source>Resposta SOAP inválida: a referência #%1 é circular</source>
        <translation>Respuesta SOAP inválida: la referencia #%1 es circular</translation>
    </message>
    <message>
        <source>Resposta de %1 na operação %2 não é a esperada (HTTP %3): %4</source>
        <translation>La respuesta de %1 en la operación %2 no es la esperada (HTTP %3): %4</translation>
    </message>
    <message>
        <source>Tempo esgotado (%1 ms) esperando a resposta de %2 na operação %3</source>
        <translation>Tiempo agotado (%1 ms) esperando la respuesta de %2 en la operación %3</translation>
    </message>
    <message>
        <source>Valor %1 não serve para a propriedade %2</source>
        <translation>El valor %1 no sirve para la propiedad %2</translation>
    </message>
    <message>
        <source>nenhum elemento XML</source>
        <translation>ningún elemento XML</translation>
    </message>
    <message>
        <source>uso: vorne-soap list
       vorne-soap wsdl INTERFACE
       vorne-soap call INTERFACE OPERACAO --endpoint URL [--timeout MS] [--ca ARQUIVO]
                  [--user USUARIO] [--json ARQUIVO] [nome=valor ...]
  --endpoint  endereço do serviço (http:// ou https://)
  --timeout   tempo máximo de espera da resposta, em milissegundos (padrão 60000)
  --ca        arquivo PEM com a autoridade certificadora própria do site
  --user      usuário da autenticação básica; a senha vem de VORNE_SOAP_PASSWORD
  --json      parâmetros da operação num objeto JSON ('-' lê da entrada)
A resposta sai em JSON; uma falha do serviço sai com o texto da falha e status 1.
</source>
        <translation>uso: vorne-soap list
       vorne-soap wsdl INTERFACE
       vorne-soap call INTERFACE OPERACION --endpoint URL [--timeout MS] [--ca ARCHIVO]
                  [--user USUARIO] [--json ARCHIVO] [nombre=valor ...]
  --endpoint  dirección del servicio (http:// o https://)
  --timeout   tiempo máximo de espera de la respuesta, en milisegundos (predeterminado 60000)
  --ca        archivo PEM con la autoridad certificadora propia del sitio
  --user      usuario de la autenticación básica; la contraseña viene de VORNE_SOAP_PASSWORD
  --json      parámetros de la operación en un objeto JSON ('-' lee de la entrada)
La respuesta sale en JSON; una falla del servicio sale con el texto de la falla y estado 1.
</translation>
    </message>
    <message>
        <source>Resposta SOAP inválida: mais de %1 níveis de elementos</source>
        <translation>Respuesta SOAP inválida: más de %1 niveles de elementos</translation>
    </message>
    <message>
        <source>Resposta SOAP inválida: as referências dão mais de %1 elementos</source>
        <translation>Respuesta SOAP inválida: las referencias dan más de %1 elementos</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No se pudo grabar el archivo %1: %2</translation>
    </message>
    <message>
        <source>A lista não está aberta.</source>
        <translation>La lista no está abierta.</translation>
    </message>
    <message>
        <source>Exportando a lista...</source>
        <translation>Exportando la lista...</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Exportando a lista: %1 linhas</source>
        <translation>Exportando la lista: %1 filas</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Exportar...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Restaurar colunas</source>
        <translation>Restaurar columnas</translation>
    </message>
    <message>
        <source>Exportar a lista</source>
        <translation>Exportar la lista</translation>
    </message>
    <message>
        <source>Planilha do Excel (*.xlsx);;Texto separado por ponto e vírgula (*.csv)</source>
        <translation>Hoja de Excel (*.xlsx);;Texto separado por punto y coma (*.csv)</translation>
    </message>
    <message>
        <source>Lista exportada para %1.</source>
        <translation>Lista exportada a %1.</translation>
    </message>
    <message>
        <source>selecionado</source>
        <translation>seleccionado</translation>
    </message>
    <message>
        <source>selecionados</source>
        <translation>seleccionados</translation>
    </message>
    <message>
        <source>E&amp;xporta</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Exporta a lista para uma planilha (CSV ou Excel)</source>
        <translation>Exporta la lista a una hoja de cálculo (CSV o Excel)</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Sem filtro</source>
        <translation>Sin filtro</translation>
    </message>
    <message>
        <source>Filtro: %1</source>
        <translation>Filtro: %1</translation>
    </message>
    <message>
        <source>Usuário: %1</source>
        <translation>Usuario: %1</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>seg</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>ter</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>qua</source>
        <translation>mié</translation>
    </message>
    <message>
        <source>qui</source>
        <translation>jue</translation>
    </message>
    <message>
        <source>sex</source>
        <translation>vie</translation>
    </message>
    <message>
        <source>sáb</source>
        <translation>sáb</translation>
    </message>
    <message>
        <source>dom</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Copia as linhas selecionadas, com os títulos, para colar numa planilha.</source>
        <translation>Copia las filas seleccionadas, con los títulos, para pegar en una hoja de cálculo.</translation>
    </message>
    <message>
        <source>Grava a lista num arquivo CSV ou Excel (.xlsx).</source>
        <translation>Graba la lista en un archivo CSV o Excel (.xlsx).</translation>
    </message>
    <message>
        <source>Botão direito no título</source>
        <translation>Botón derecho en el título</translation>
    </message>
    <message>
        <source>Colunas</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Mostra ou oculta colunas; "Restaurar colunas" volta às colunas originais.</source>
        <translation>Muestra u oculta columnas; "Restaurar columnas" vuelve a las columnas originales.</translation>
    </message>
    <message>
        <source>Arrastar o título</source>
        <translation>Arrastrar el título</translation>
    </message>
    <message>
        <source>Muda a ordem e a largura das colunas; a tela as guarda para o usuário.</source>
        <translation>Cambia el orden y el ancho de las columnas; la pantalla los guarda para el usuario.</translation>
    </message>
    <message>
        <source>Vai para o próximo campo.</source>
        <translation>Va al siguiente campo.</translation>
    </message>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Teclas</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Ajuda: %1</source>
        <translation>Ayuda: %1</translation>
    </message>
</context>
</TS>
